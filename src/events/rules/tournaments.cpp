/*
 * Turns the server's event and tournament replies into plain structs and keeps the event list in
 * groups of running, upcoming and finished. classify_events builds the groups from a reply, and
 * advance_events then moves entries along as the clock passes their start and end.
 * read_tournament_info reads one tournament's levels, prizes and winners with the same helpers:
 * whole for figures that fall back to 0, and amount for those that may be absent.
 */
#include "events/rules/tournaments.h"

#include <algorithm>

namespace brisolt {
namespace {

constexpr std::string_view no_flag = "0000000000";

std::int64_t whole(const Json& value) { return static_cast<std::int64_t>(value.number().value_or(0)); }

std::optional<std::int64_t> amount(const Json& value) {
  if (const auto number = value.number()) return static_cast<std::int64_t>(*number);
  return {};
}

/// By that key, the first of equals first.
template <typename Key>
void stable_sort_by(std::vector<Tournament>& list, Key key) {
  std::stable_sort(list.begin(), list.end(), [&](const Tournament& a, const Tournament& b) { return key(a) < key(b); });
}

/// From the last entry to the first, so entries that move at once arrive in the reverse of their order.
void move_due(std::vector<Tournament>& from, std::vector<Tournament>& to, Seconds now, Seconds Tournament::*moment,
              bool& moved) {
  // Going backwards, an erase shifts only entries already looked at, so none is skipped. The two
  // lists must be different vectors.
  for (auto it = from.size(); it-- > 0;) {
    if (from[it].*moment - now > 0) continue;
    to.push_back(std::move(from[it]));
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(it));
    moved = true;
  }
}

}  // namespace

std::string_view key_of(EventState state) {
  switch (state) {
    case EventState::active: return "active";
    case EventState::future: return "future";
    case EventState::ended: return "ended";
  }
  return "ended";
}

std::optional<Season> season_of(std::string_view name) {
  if (name == "helloween") return Season::helloween;
  if (name == "new_year") return Season::new_year;
  if (name == "liquid") return Season::liquid;
  if (name == "spring") return Season::spring;
  return {};
}

Tournament read_tournament(const Json& record) {
  return {.name = record["name"].text().value_or(""),
          .type = record["type"].text().value_or(""),
          .start = whole(record["start"]),
          .end = whole(record["end"]),
          .closed = record["active"].flag() == false};
}

std::vector<Tournament>& EventGroups::of(EventState state) {
  return state == EventState::active ? active : state == EventState::future ? future : ended;
}

const std::vector<Tournament>& EventGroups::of(EventState state) const {
  return state == EventState::active ? active : state == EventState::future ? future : ended;
}

EventGroups classify_events(const Json& events, Seconds now) {
  EventGroups groups;
  for (const Json& record : events.elements()) {
    Tournament tournament = read_tournament(record);
    // The end time is not looked at here: an open event past its end joins the active group and
    // leaves it at the next advance_events.
    if (tournament.closed) {
      groups.ended.push_back(std::move(tournament));
    } else if (tournament.start > now) {
      groups.future.push_back(std::move(tournament));
    } else {
      groups.active.push_back(std::move(tournament));
    }
  }
  stable_sort_by(groups.active, [](const Tournament& t) { return t.end; });
  stable_sort_by(groups.future, [](const Tournament& t) { return t.start; });
  return groups;
}

bool advance_events(EventGroups& groups, Seconds now) {
  bool moved = false;
  // Upcoming ones go first, so that an event which started and ended since the last call passes
  // both groups at once: with start 100, end 200 and now 250 it lands in ended.
  move_due(groups.future, groups.active, now, &Tournament::start, moved);
  move_due(groups.active, groups.ended, now, &Tournament::end, moved);
  return moved;
}

EventState state_by_times(const Tournament& tournament, Seconds now) {
  // The closed mark plays no part here, so the answer can differ from the group that
  // classify_events chose.
  if (tournament.start - now > 0) return EventState::future;
  if (tournament.end - now > 0) return EventState::active;
  return EventState::ended;
}

Prize read_prize(const Json& record) { return {.gold = amount(record["gold"]), .ruby = amount(record["ruby"])}; }

bool WinnerRow::named() const { return place && !flag.empty() && flag != no_flag; }

TournamentInfo read_tournament_info(const Json& reply) {
  TournamentInfo info;
  const Json member = reply["member"];
  info.points = whole(member["points"]);
  info.rewarded = whole(member["reward"]);

  const Json config = reply["config"];
  const std::vector<Json> points = config["lvl_points"].elements();
  const std::vector<Json> level_prizes = config["lvl_prize"].elements();
  for (std::size_t n = 1; n < points.size(); ++n) {
    // A level left out moves up those after it, so a row's position in levels need not match its
    // number in the reply.
    if (n >= level_prizes.size() || !level_prizes[n]) continue;
    info.levels.push_back({.points = whole(points[n]), .prize = read_prize(level_prizes[n])});
  }
  const std::vector<Json> prizes = config["prize"].elements();
  // Prizes without gold or rubies stay in, so that element n - 1 is still final place n.
  for (std::size_t n = 1; n < prizes.size(); ++n) info.prizes.push_back({.prize = read_prize(prizes[n])});

  // Without winners in the reply the optional stays unset, which is distinct from a list that is
  // set but has no rows.
  if (const Json winners = reply["winners"]) {
    auto& rows = info.winners.emplace();
    for (const Json& record : winners.elements()) {
      rows.push_back({.points = whole(record["points"]),
                      .winner = {.place = amount(record["place"]),
                                 .flag = record["flag"].text().value_or(""),
                                 .alias = record["alias"].text().value_or(""),
                                 .name = record["name"].text().value_or(""),
                                 .points = whole(record["points"])}});
    }
  }
  return info;
}

double winner_text_share(std::string_view name) {
  // The size counts bytes, so a name in two-byte letters passes the first limit at 13 letters.
  if (name.size() < 25) return 0.4;
  if (name.size() < 35) return 0.35;
  return 0.3;
}

}  // namespace brisolt
