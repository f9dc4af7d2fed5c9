#include "server/state/world.h"

#include <algorithm>

namespace brisolt::server {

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

FieldArmy* World::own_army(Id player, Id army) {
  const FieldArmy* found = std::as_const(armies).get(army);
  return found && found->owner == player ? armies.get(army) : nullptr;
}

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

}  // namespace brisolt::server
