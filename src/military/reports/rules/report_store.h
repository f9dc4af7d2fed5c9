#pragma once

#include <optional>
#include <string>

#include "core/state/battle_report.h"

namespace brisolt {

/// A shelf keeps as many reports as its list shows, the newest: a player who never opens the list would otherwise
/// keep every report for ever, in memory and in the options file, which is written whole at each report.
inline constexpr std::size_t most_kept_reports = 100;

/// Lets the oldest reports of both shelves go beyond the bound, after a report was put at the end of one, where the
/// newest stand. An older version kept them all.
void keep_newest(BattleList& list);

/// The fetch by id and the sync mark what they store with this `winner` where the report names no side of the player.
constexpr Id stored_side = 10000;

/// Whether a report's result is that of a battle between players: it has the players' avatars and no opponent kind.
bool is_player_battle(const BattleResult& result);
/// A report of the computer's side kept under the battles by older versions: the sync drops it.
bool is_misfiled_fight(const BattleResult& result);

/// A mine report that found nothing is dropped. It is empty when no amount is above 0.
bool mine_has_yield(const BattleResult& result);

/// Whether the player took the attacking side.
bool is_attacker(const BattleResult& result, const std::string& nick_name);

/// Whether a fetched report is already among the stored battles: a battle between players with the same two sides
/// within a second, or a lost-wounded notice with the same id.
bool is_stored_battle(const BattleList& list, const BattleReport& report);

enum class Shelf : std::uint8_t { none, battles, activity };

/// Where a report fetched by id or by the sync goes: raid-boss, lair, fight and mine reports to the activity, the
/// others to the battles. Gives `none` for one that is stored already.
Shelf shelf_of_fetched(const BattleList& list, const BattleReport& report);

/// Stores a fetched report unread on its shelf, within the bound, and gives that shelf.
Shelf store_fetched(BattleList& list, BattleReport report);

/// How many reports of the list have not been read.
int count_unread(const std::vector<BattleReport>& reports);

}  // namespace brisolt
