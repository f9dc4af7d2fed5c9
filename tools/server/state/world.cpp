/*
 * Lookups and edits that touch more than one part of the world. Accounts are found through
 * per-field indexes made on first use, and `set_account` updates an index together with the
 * record. Reports, chat lines and mails are changed together with `report_index`, which is also
 * asked whether a poster reads the linked report before the line or mail is stored. `settle`
 * completes loaded records and rebuilds that index.
 */
#include "server/state/world.h"

#include <algorithm>
#include <map>
#include <set>

#include "alliance/rules/roles.h"
#include "chat/rules/chat_rules.h"
#include "core/helpers/base64.h"

namespace brisolt::server {
namespace {

/// A world kept before ranks were stored by id knew a leader by name alone. Where no member holds the leader's rank
/// and one member alone bears the leader's name, that member is given the rank.
void rank_leaders_named_alone(World& world) {
  // One pass gathers who holds the rank and who bears the leader's name, and ranks are given only
  // afterwards. With two members of that name, or none, the alliance is left as it was.
  std::set<Id> led;
  std::map<Id, std::vector<Id>> named;
  for (const auto& [id, player] : world.players) {
    const Alliance* alliance = std::as_const(world.alliances).get(player.profile.alliance);
    if (!alliance) continue;
    if (alliance->permission.of(id) == codes::leader.value) led.insert(alliance->id);
    if (player.profile.nickName == alliance->leader) named[alliance->id].push_back(id);
  }
  for (const auto& [alliance, members] : named) {
    if (!led.contains(alliance) && members.size() == 1) {
      world.alliances.at(alliance).permission[members.front()] = codes::leader.value;
    }
  }
}

}  // namespace

// The reference points into a vector, so it holds only until an index for another field is made.
World::AccountIndex& World::index_of(std::string Account::*field) {
  const auto found = std::ranges::find(account_index_, field, &AccountIndex::field);
  if (found != account_index_.end()) return *found;
  AccountIndex& index = account_index_.emplace_back(AccountIndex{.field = field});
  for (const auto& [id, player] : players) {
    if (!(player.account.*field).empty()) index.by_value[player.account.*field].insert(id);
  }
  return index;
}

Player* World::find_account(std::string Account::*field, std::string_view value) {
  if (value.empty()) return nullptr;
  const AccountIndex& index = index_of(field);
  const auto found = index.by_value.find(value);
  // The set is ordered, so its first element is the lowest id. It has one, because `set_account`
  // drops a value's set once it empties.
  return found == index.by_value.end() ? nullptr : players.get(*found->second.begin());
}

void World::index_accounts() {
  for (std::string Account::*field : {&Account::did, &Account::login, &Account::email, &Account::google_mail}) {
    index_of(field);
  }
}

void World::set_account(Player& player, std::string Account::*field, std::string value) {
  std::string& held = player.account.*field;
  if (held == value) return;
  // An index not made yet is made from the records, as they stand then.
  const auto made = std::ranges::find(account_index_, field, &AccountIndex::field);
  if (made != account_index_.end()) {
    // The old value is the key of the entry to leave, so the index is changed before `held` is
    // overwritten.
    if (const auto was = made->by_value.find(held); was != made->by_value.end()) {
      was->second.erase(player.id);
      if (was->second.empty()) made->by_value.erase(was);
    }
    if (!value.empty()) made->by_value[value].insert(player.id);
  }
  held = std::move(value);
}

std::vector<FieldArmy*> World::armies_of(Id player) {
  std::vector<FieldArmy*> found;
  for (const Id id : army_index.of(armies, player)) found.push_back(armies.get(id));
  return found;
}

// Ownership is checked on the const table first; the mutable `get` runs only for a match.
FieldArmy* World::own_army(Id player, Id army) {
  const FieldArmy* found = std::as_const(armies).get(army);
  return found && found->owner == player ? armies.get(army) : nullptr;
}

// This goes through all armies, unlike `armies_of`, which asks the index.
std::vector<FieldArmy*> World::armies_at(Id target, ArmyState state) {
  std::vector<FieldArmy*> found;
  for (const auto& [id, army] : armies) {
    if (army.target == target && army.state == state) found.push_back(armies.get(id));
  }
  return found;
}

const Alliance& World::alliance_of(Id player) const {
  static const Alliance none;
  const Player* member = players.get(player);
  const Alliance* alliance = member ? alliances.get(member->profile.alliance) : nullptr;
  return alliance ? *alliance : none;
}

// With 50 reports held, the first is dropped and the new one makes 50 again. Links to the dropped
// report stay in the index but open nothing, as it has no owner any more. The returned reference
// lasts until the player's reports next change.
const StoredReport& World::add_report(Player& player, StoredReport report) {
  if (player.reports.size() >= most_reports) {
    report_index.remove_report(player.reports.front().id);
    player.reports.erase(player.reports.begin());
  }
  report_index.add_report(report.id, player.id);
  return player.reports.emplace_back(std::move(report));
}

void World::add_chat_line(ChatEntry line) {
  const Player* poster = std::as_const(players).get(line.uid);
  // This must be settled before `report_index.add`, which leaves out a line whose link does not
  // count.
  line.link_counts = poster && report_index.reads(*this, *poster, report_link_id(unb64(line.msg)));
  report_index.add(line);
  chat.push_back(std::move(line));
}

void World::drop_chat_line(Chronicle<ChatEntry>::const_iterator line) {
  // The index needs the line's contents, so it is told before `erase` ends the iterator.
  report_index.remove(*line);
  chat.erase(line);
}

void World::add_mail(Mail mail) {
  const Player* poster = std::as_const(players).get(mail.from);
  // A mail's text is searched as it stands, whereas a chat line's is decoded from Base64 first.
  mail.link_counts = poster && report_index.reads(*this, *poster, report_link_id(mail.text));
  report_index.add(mail);
  mails.push_back(std::move(mail));
}

// Neither step reads what the other writes, and a second call changes nothing more.
void World::settle() {
  rank_leaders_named_alone(*this);
  report_index.rebuild(*this);
}

}  // namespace brisolt::server
