#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/json.h"
#include "core/state/table.h"
#include "engine/base/color.h"

namespace brisolt {

/// The leaderboards' tabs, in the order of their keys.
enum class RaitingTab { damage, players, clan_power, castle };

struct RaitingTabInfo {
  RaitingTab tab;
  std::string_view key;   ///< Of its label and of the list that its request fills.
  std::string_view list;  ///< The reply's field.
};
inline constexpr std::array<RaitingTabInfo, 4> raiting_tabs{{{RaitingTab::damage, "damage", "damage"},
                                                             {RaitingTab::players, "players", "user_power"},
                                                             {RaitingTab::clan_power, "clan_power", "clan_power"},
                                                             {RaitingTab::castle, "castle", "castle"}}};

constexpr std::size_t index_of(RaitingTab tab) { return static_cast<std::size_t>(tab); }

/// One ranked entry as the server sent it.
struct LeaderboardRow {
  std::string ali;  ///< The alliance's tag; "" for none.
  std::string flg;  ///< The alliance's flag; "0" for none.
  std::string nam;
  Amount pwr = 0;
};

/// The entries of a reply's list, up to its first unusable one.
std::vector<LeaderboardRow> read_leaderboard(const Json& list);

/// The name as a row shows it, and whether a flag goes with it.
struct RowName {
  std::string text;
  bool flag = false;
};
RowName row_name(const LeaderboardRow& row, RaitingTab tab);

/// The colour of a rank's number, and of a castle level's text.
Color rank_color(int rank);
Color castle_color(Amount level);
/// The number of a row's bar picture: the first three ranks have bars of their own, the rest share the fourth.
int bar_of(int rank);

}  // namespace brisolt
