/*
 * Holds the arithmetic of armies on the march: what a backpack weighs, what a group carries, how
 * full its load bar is and how strong an enemy looks. The functions keep no state and depend on
 * their arguments and the constant weights.
 */
#include "military/rules/army_info.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace brisolt {
namespace {

struct Weight {
  std::string_view resource;
  Amount army;
  Amount group;
};

constexpr Weight weights[] = {
    {"gold", 1, 1},        {"food", 3, 3},         {"wood", 6, 6},         {"cotton", 6, 6},
    {"ore_1", 26, 26},     {"clouth_1", 115, 115}, {"clouth_2", 180, 180}, {"clouth_3", 250, 250},
    {"metal_1", 125, 125}, {"metal_2", 195, 195},  {"metal_3", 270, 270},  {"ruby", 1, 5},
    {"stone_green", 1, 5}, {"stone_blue", 1, 5},   {"stone_red", 1, 5},    {"stone_viol", 1, 5},
};

constexpr double units_load = 11;

}  // namespace

Amount resource_weight(Weights table, std::string_view resource) {
  const auto* found = std::ranges::find(weights, resource, &Weight::resource);
  if (found == std::end(weights)) return 0;
  return table == Weights::army ? found->army : found->group;
}

// For 10 wood and 2 rubies the army table gives 60 + 2 = 62, the group table 60 + 10 = 70.
Amount backpack_load(Weights table, const Resources& back_pack) {
  Amount load = 0;
  for (const auto& [resource, amount] : back_pack) load += amount * resource_weight(table, resource);
  return load;
}

// Rounded down: 3 units with a bonus of 10 percent carry 36, not 36.3.
Amount group_capacity(Amount units, double bonus_percent) {
  return static_cast<Amount>(std::floor(static_cast<double>(units) * units_load * (1 + bonus_percent / 100)));
}

double load_share(Amount load, Amount capacity) {
  if (capacity <= load) return 1;
  return std::clamp(static_cast<double>(load) / static_cast<double>(capacity), 0.0, 1.0);
}

// Against a power of 100, an own power of 80 gives k = 20, strong; 105 gives -5, medium; 120 gives
// -20, weak. An enemy without power is weak.
EnemyRating rate_enemy(double own, double power) {
  const double ratio = power > 0 ? own / power : std::numeric_limits<double>::infinity();
  const double k = (1 - ratio) * 100;
  if (k >= 10) return EnemyRating::strong;
  if (k >= -10) return EnemyRating::medium;
  // Below -10 the enemy is weak: the band from -25 to -10 counts with the weaker ones.
  return EnemyRating::weak;
}

}  // namespace brisolt
