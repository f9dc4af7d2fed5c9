/*
 * The server's JSON becomes plain records here, with a default for a missing field, and the throne
 * window's decisions are then taken from those records alone. read_throne and read_members share
 * member_of, so title holders and candidates have the same form and can be compared by name.
 * read_history does the same for past takings and puts them in order.
 */
#include "profile/rules/throne_record.h"

#include <algorithm>

#include "core/state/record.h"

namespace brisolt {
namespace {

ThroneMember member_of(const Json& json) {
  return {.name = read_as<std::string>(json["name"]).value_or(""), .skin = read_as<int>(json["skin"]).value_or(1)};
}

}  // namespace

ThroneRecord read_throne(const Json& throne) {
  ThroneRecord record;
  record.flag = read_as<std::string>(throne["flag"]).value_or("---");
  record.time = read_as<Seconds>(throne["time"]).value_or(0);
  record.clan = read_as<Id>(throne["clan"]).value_or(0);
  for (const auto& [key, holder] : throne["titles"].members()) {
    // An entry whose key is no number, or whose value is no object, is skipped, so its title
    // counts as vacant.
    const auto title = parse_number(key);
    if (title && holder.is_object()) record.titles[static_cast<int>(*title)] = member_of(holder);
  }
  return record;
}

ThroneMembers read_members(const Json& list) {
  ThroneMembers members;
  for (const auto& [key, member] : list.members()) {
    if (const auto id = parse_number(key); id && member.is_object()) members[static_cast<Id>(*id)] = member_of(member);
  }
  return members;
}

SlotTouch touch_on(const ThroneRecord& record, int title, bool panel_open) {
  // With titles 1 and 3 held, a touch on 3 is ignored and one on 2 asks. With none held, 2 gives
  // emperor_first and 1 asks.
  if (panel_open || record.is_free() || record.titles.contains(title)) return SlotTouch::ignored;
  if (title != 1 && !record.titles.contains(1)) return SlotTouch::emperor_first;
  return SlotTouch::ask;
}

std::vector<Id> open_candidates(const ThroneMembers& members, const ThroneRecord& record) {
  std::vector<Id> open;
  for (const auto& [id, member] : members) {
    // Named apart, since clang 14 cannot capture a structured binding.
    const std::string& name = member.name;
    // A holder's record carries no user id, so the name is the link between the two lists.
    const bool holds = std::ranges::any_of(record.titles, [&](const auto& held) { return held.second.name == name; });
    if (!holds) open.push_back(id);
  }
  return open;
}

std::vector<ThroneTaking> read_history(const Json& list, Seconds now) {
  std::vector<ThroneTaking> rows;
  for (const Json& entry : list.elements()) {
    if (!entry.is_object()) continue;
    ThroneTaking row{.time = read_as<Seconds>(entry["time"]).value_or(0),
                     .flag = read_as<std::string>(entry["flag"]).value_or(""),
                     .alias = read_as<std::string>(entry["alias"]).value_or(""),
                     .clan = read_as<std::string>(entry["clan"]).value_or(""),
                     .clanId = read_as<Id>(entry["clanId"]).value_or(0),
                     .king = read_as<std::string>(entry["king"]).value_or(""),
                     .kingId = read_as<Id>(entry["kingId"]).value_or(0)};
    // An entry without a time has time 0, so its age equals now and it sorts behind the dated
    // ones.
    row.age = now - row.time;
    rows.push_back(std::move(row));
  }
  // Ascending age puts the newest first, and rows of equal age keep the server's order.
  std::ranges::stable_sort(rows, {}, &ThroneTaking::age);
  return rows;
}

std::string alliance_text(const ThroneTaking& taking) { return "(" + taking.alias + ") " + taking.clan; }

bool needs_wide_plate(std::string_view text) {
  constexpr std::size_t narrow_plate_bytes = 22;
  return text.size() > narrow_plate_bytes;
}

}  // namespace brisolt
