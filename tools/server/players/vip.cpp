/*
 * Derives a player's VIP level from points and the bonuses from the level. add_vip uses the same
 * threshold and grant formulas that the two table functions hand out, so they cannot disagree.
 */
#include "server/players/vip.h"

#include <algorithm>

namespace brisolt::server {
namespace {

constexpr int top_level = 10;

/// Each level adds a kind of bonus, and raises those before it.
constexpr std::string_view kinds[] = {"resourceCollection", "industry",   "farmProduction", "hiringSoldiers",
                                      "worldMining",        "attackArmy", "moveArmy",       "protectedArmy"};
constexpr double percent_per_level = 5;

Table<std::string, double> grants_of(int level) {
  Table<std::string, double> grants;
  for (const std::string_view kind : kinds) {
    // The level drops with each kind: level 3 gives 15, 10 and 5 percent, and nothing to the rest.
    if (level > 0) grants.emplace(kind, percent_per_level * level--);
  }
  return grants;
}

}  // namespace

Table<int, Amount> vip_thresholds() {
  Table<int, Amount> thresholds{{0, 0}};
  for (int level = 1; level <= top_level; ++level) thresholds[level] = 250 * level * (level - 1);
  return thresholds;
}

std::vector<Table<std::string, double>> vip_grants() {
  std::vector<Table<std::string, double>> grants;
  for (int level = 1; level <= top_level; ++level) grants.push_back(grants_of(level));
  return grants;
}

void add_vip(Player& player, Amount points, Millis now, Millis duration) {
  VipInfo& vip = player.vip;
  vip.pts += points;
  // Time left is kept: two days and seven more make nine. After the end it counts from now.
  if (duration > 0) vip.time = std::max(vip.time, now) + duration;
  for (const auto& [level, threshold] : vip_thresholds()) {
    // The last match wins, so the levels must come in ascending order.
    if (vip.pts >= threshold) vip.lvl = level;
  }
  if (vip.time <= now) return;
  // The prefix keeps these apart from item bonuses such as moveArmy, which would otherwise be
  // overwritten.
  for (const auto& [kind, percent] : grants_of(vip.lvl)) player.bonus["vip" + kind] = {vip.time, percent};
}

}  // namespace brisolt::server
