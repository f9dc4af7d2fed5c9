/*
 * Finds what founding or raising a building costs and compares a cost with the stock.
 */
#include "town/rules/building_costs.h"

#include <algorithm>
#include <limits>

#include "core/state/reference.h"
#include "town/rules/building_kinds.h"

namespace brisolt {
namespace {

/// The later unit buildings cost as much to found as a higher level of theirs does.
int level_paid_at_creation(std::string_view kind) {
  if (kind == kinds::machinefactory) return 8;
  return kind == kinds::stables || kind == kinds::butts ? 4 : 1;
}

}  // namespace

const UpgradeRow* next_level(const Reference& reference, const Building& building) {
  // Adding 1 to the largest int would overflow, which is undefined behaviour.
  if (building.level == std::numeric_limits<int>::max()) return nullptr;
  return reference.upgrade(building.name, building.level + 1);
}

Resources creation_cost(const Reference& reference, std::string_view kind) {
  // Stables are charged their level 4 row, for example. A kind without a matching row gets the
  // fixed cost below.
  if (const UpgradeRow* row = reference.upgrade(kind, level_paid_at_creation(kind))) return row->resources;
  return {{"gold", 10}, {"wood", 20}, {"metal_1", 30}, {"clouth_1", 40}};
}

bool can_afford(const Resources& stock, const Resources& cost) {
  // An empty cost is affordable, and a stock equal to the price suffices.
  return std::ranges::all_of(cost, [&](const auto& price) {
    const Amount* held = stock.get(price.first);
    return !held || *held >= price.second;
  });
}

}  // namespace brisolt
