#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/json.h"
#include "engine/base/clock.h"

namespace brisolt {

/// An event that the server announces: a tournament, or a seasonal event with a screen of its own.
struct Tournament {
  std::string name;
  std::string type;  ///< "single" for one player, "clan" for an alliance.
  Seconds start = 0;
  Seconds end = 0;
  bool closed = false;  ///< The server has ended it, whatever its times say.
};

/// Running, upcoming and finished, in the order in which the list shows them.
enum class EventState { active, future, ended };
inline constexpr std::array event_states{EventState::active, EventState::future, EventState::ended};
std::string_view key_of(EventState state);

/// The seasonal events, which open screens of their own.
enum class Season { helloween, new_year, liquid, spring };
std::optional<Season> season_of(std::string_view name);

Tournament read_tournament(const Json& record);

/// The three groups of the event list: the server's order, the running ones by end and the upcoming ones by start,
/// those with equal times keeping the server's order.
struct EventGroups {
  std::vector<Tournament> active, future, ended;

  std::vector<Tournament>& of(EventState state);
  const std::vector<Tournament>& of(EventState state) const;
};
EventGroups classify_events(const Json& events, Seconds now);
/// Moves what has started and what has ended one group on, to the end of it. True when anything moved.
bool advance_events(EventGroups& groups, Seconds now);

/// Upcoming while it has not started, running until its end, and over after it.
EventState state_by_times(const Tournament& tournament, Seconds now);

/// A reward of gold and rubies, either of which may be missing.
struct Prize {
  std::optional<std::int64_t> gold;
  std::optional<std::int64_t> ruby;
};
Prize read_prize(const Json& record);

struct WinnerRow {
  std::optional<std::int64_t> place;
  std::string flag;
  std::string alias;
  std::string name;
  std::int64_t points = 0;
  /// Whether it names an alliance that can be shown, rather than nobody.
  bool named() const;
};

/// A row of the reward tables: a point level, a final place's prize, or a winner.
struct RewardRow {
  std::int64_t points = 0;
  Prize prize;
  WinnerRow winner;
};

/// What the server says of one tournament and the player's standing in it.
struct TournamentInfo {
  std::int64_t points = 0;
  std::int64_t rewarded = 0;  ///< How many of the point levels have been paid.
  std::vector<RewardRow> levels;
  std::vector<RewardRow> prizes;
  std::optional<std::vector<RewardRow>> winners;
};
/// The server's lists start with an entry that is never shown; a level without a prize is left out.
TournamentInfo read_tournament_info(const Json& reply);

/// The size of a winner's line, as a share of the row's height: long names are drawn smaller.
double winner_text_share(std::string_view name);

}  // namespace brisolt
