#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/state/battle_report.h"

namespace brisolt {

struct Config;

/// The number of kinds of the computer's armies.
inline constexpr int npc_kinds = 111;

/// How a battle between players looks to the player: whether the player won, and under which side the resources
/// stand (0 the attacker's, 1 the defender's), so that they stand under the winner whenever the player took part.
struct BattleSides {
  bool win = false;
  int res = 1;
};
BattleSides battle_sides(const Config& config, const BattleReport& report);

/// A battle between players whose sides are not both named is not listed.
bool names_both_sides(const BattleResult& result);

/// The kind of the computer's army as drawn: one outside the known kinds is drawn as the first.
int shown_npc_kind(const BattleResult& result);
/// Some kinds are larger than the others, and are drawn smaller.
bool is_large_npc(int kind);
/// A level of 0 or below, or none, is drawn as 1.
int shown_level(const BattleResult& result);
/// The picture of a mine, by its kind; an unknown kind is drawn as the first.
std::string mine_picture(const BattleResult& result);
int shown_mine_type(const BattleResult& result);

/// The experience that the player gained: in a raid, the player's own share.
Amount experience_of(const BattleResult& result, Id user_id);
/// The wounded of a fight: in a raid, those of all the player's armies.
Amount wounded_sum(const BattleResult& result);

/// The two resource badges of a won fight: gold, or ruby when there is ruby and no gold; then the first other
/// resource that is no gem, when there is one.
std::pair<std::string, std::optional<std::string>> badge_resources(const BattleResult& result);
/// The small pictures after the badges: every gem, and ruby when no badge shows it.
std::vector<std::string> small_resources(const BattleResult& result);

/// Where a small picture of a row's strip stands, in the pixels of a row: up to four keep their full size and pitch,
/// and more close up and shrink, so that the strip keeps its width and no picture covers another.
struct StripPlace {
  double x = 0;
  double scale = 1;  ///< Of the picture's full size and of its caption.
};
StripPlace strip_place(int place, int count);

/// The resources of a popup, in the order in which they are listed. Violet stones come after red ones.
std::vector<std::pair<std::string, Amount>> listed_resources(const Resources& resources);

/// Everybody who took part in a raid, by user id.
std::vector<Id> raid_participants(const BattleResult& result);

}  // namespace brisolt
