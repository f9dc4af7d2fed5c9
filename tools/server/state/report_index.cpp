/*
 * Two maps carry the index: one from a report to its owner, one from a report to the set of links
 * to it. The public `add` and `remove` turn a chat line or a mail into a `Link` value and pass it
 * to the private pair, which alone edits the link map. `reads` then starts from the owner and
 * spreads through those links, so its answer depends on both maps and on the players' current
 * alliances.
 */
#include "server/state/report_index.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "chat/rules/chat_rules.h"
#include "core/helpers/base64.h"
#include "server/state/world.h"

namespace brisolt::server {
namespace {

using Link = ReportIndex::Link;

/// The alliance whose room it is, 0 for the main room; none for a room that nobody reads.
std::optional<Id> alliance_of_room(std::string_view room) {
  // "main" gives 0 and "alliance12" gives 12, while "alliance", "alliance0" and "alliance12x" give
  // none: the digits must fill the rest of the name and be above 0, as 0 already stands for the
  // main room.
  if (room == "main") return Id{0};
  constexpr std::string_view prefix = "alliance";
  if (!room.starts_with(prefix)) return {};
  room.remove_prefix(prefix.size());
  Id alliance = 0;
  const auto [end, error] = std::from_chars(room.data(), room.data() + room.size(), alliance);
  if (error != std::errc() || end != room.data() + room.size() || alliance <= 0) return {};
  return alliance;
}

std::optional<Link> link_of(const ChatEntry& line) {
  const auto alliance = alliance_of_room(line.room);
  if (!alliance) return {};
  return Link{.place = Link::Place::room, .poster = line.uid, .alliance = *alliance, .when = line.date};
}

// Both keep flags take part in the comparison of links, so a mail whose flags changed after it was
// added yields a different link and `remove` would miss the old one.
Link link_of(const Mail& mail) {
  return {.place = Link::Place::dialog,
          .poster = mail.from,
          .to = mail.to,
          .when = mail.time,
          .sender_keeps = !mail.deleted_by_sender,
          .receiver_keeps = !mail.deleted_by_receiver};
}

}  // namespace

// The stored `link_counts` decides here too; whether a poster read the report is not worked out
// again.
void ReportIndex::rebuild(const World& world) {
  owners_.clear();
  links_.clear();
  for (const auto& [id, player] : world.players) {
    for (const StoredReport& report : player.reports) add_report(report.id, id);
  }
  for (const ChatEntry& line : world.chat) add(line);
  for (const Mail& mail : world.mails) add(mail);
}

void ReportIndex::add_report(Id report, Id owner) { owners_[report] = owner; }

void ReportIndex::remove_report(Id report) { owners_.erase(report); }

void ReportIndex::add(const ChatEntry& line) {
  const auto link = link_of(line);
  if (link && line.link_counts) add(report_link_id(unb64(line.msg)), *link);
}

void ReportIndex::remove(const ChatEntry& line) {
  if (const auto link = link_of(line)) remove(report_link_id(unb64(line.msg)), *link);
}

void ReportIndex::add(const Mail& mail) {
  // One that neither side keeps is read by nobody.
  if (mail.link_counts && (mail.is_kept_by(mail.from) || mail.is_kept_by(mail.to)))
    add(report_link_id(mail.text), link_of(mail));
}

void ReportIndex::remove(const Mail& mail) { remove(report_link_id(mail.text), link_of(mail)); }

Id ReportIndex::owner_of(Id report) const {
  const auto found = owners_.find(report);
  return found == owners_.end() ? 0 : found->second;
}

const std::set<Link>& ReportIndex::links_to(Id report) const {
  static const std::set<Link> none;
  const auto found = links_.find(report);
  return found == links_.end() ? none : found->second;
}

// Say player 1 owns the report and posts it in the room of alliance 7, and member 2 mails it to
// player 3, both keeping the mail. The room link opens first and lets in alliance 7, so 2 counts
// as a reader, the mail opens, and 3 is let in.
bool ReportIndex::reads(const World& world, const Player& reader, Id report) const {
  const Id owner = owner_of(report);
  if (owner == 0) return false;
  std::set<Id> people{owner};
  std::set<Id> rooms;  ///< By alliance, 0 for the main room.
  const auto includes = [&](const Player& player) {
    return people.contains(player.id) || rooms.contains(0) ||
           (player.profile.alliance != 0 && rooms.contains(player.profile.alliance));
  };
  std::vector<const Link*> closed;
  for (const Link& link : links_to(report)) closed.push_back(&link);
  // Each round opens the links of those whom the rounds before have let in, until no link is left that opens more.
  for (bool opened = true; opened && !includes(reader);) {
    opened = false;
    std::erase_if(closed, [&](const Link* link) {
      const Player* poster = world.players.get(link->poster);
      // A link whose poster is gone or not yet let in stays closed, to be tried again next round.
      if (!poster || !includes(*poster)) return false;
      if (link->place == Link::Place::room) rooms.insert(link->alliance);
      if (link->place == Link::Place::dialog && link->sender_keeps) people.insert(link->poster);
      if (link->place == Link::Place::dialog && link->receiver_keeps) people.insert(link->to);
      opened = true;
      return true;
    });
  }
  return includes(reader);
}

void ReportIndex::add(Id report, const Link& link) {
  if (report > 0) links_[report].insert(link);
}

void ReportIndex::remove(Id report, const Link& link) {
  const auto found = links_.find(report);
  if (found == links_.end()) return;
  found->second.erase(link);
  // An emptied set must go, or an index kept in step would compare unequal to one rebuilt from the
  // same records.
  if (found->second.empty()) links_.erase(found);
}

}  // namespace brisolt::server
