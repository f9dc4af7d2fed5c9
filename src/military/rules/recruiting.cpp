#include "military/rules/recruiting.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/whole_numbers.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/skill_params.h"

namespace brisolt {
namespace {

/// Keeps absurd figures within what `Seconds` can hold.
constexpr double longest_time = 1e12;

std::vector<UpgradeRow::Boost> forge_boosts(const Config& config, const Reference& reference) {
  std::vector<UpgradeRow::Boost> boosts;
  for (const auto& [id, building] : config.buildings) {
    if (building.name != "forge") continue;
    if (const UpgradeRow* row = reference.upgrade(building.name, building.level)) boosts.push_back(row->boost);
  }
  return boosts;
}

/// The number of a school's units from which food is dearer. It rises again with every further half of this.
Amount food_threshold(int school) {
  switch (school) {
    case 5:
    case 7: return 20'000;
    case 6: return 10'000;
    case 8: return 1000;
    default: return 1;
  }
}

double speed_up_percent(const Config& config, const Reference& reference) {
  double percent = 0;
  for (const auto& boost : forge_boosts(config, reference)) percent += boost.speed;
  return percent + config.bonus.sum_of("hiringSoldiers") + skill_bonus(config.skills, "boost_recruite1");
}

}  // namespace

Seconds get_time_create_unit(const Config& config, const Reference& reference, double bld_speed, double unit_speed,
                             Amount count) {
  if (bld_speed <= 0) return 0;
  const double base = std::floor(static_cast<double>(counted_amount(count)) / bld_speed * unit_speed);
  const double time = std::floor(base / (1 + speed_up_percent(config, reference) / 100));
  return time > 0 ? static_cast<Seconds>(std::min(time, longest_time)) : 0;
}

int get_k_food(Amount count, int school) {
  const Amount threshold = food_threshold(school);
  if (count < threshold) return 1;
  return static_cast<int>(std::min<Amount>(2 + (count - threshold) / std::max<Amount>(threshold / 2, 1), 4));
}

Resources recruiting_cost(const Config& config, const Reference& reference, const UnitRow& unit, Amount count,
                          int food_factor) {
  Resources cost;
  for (const auto& [resource, price] : unit.price) {
    if (price <= 0) continue;
    double amount = price * static_cast<double>(counted_amount(count));
    if (resource == "food") {
      amount *= food_factor;
    } else {
      for (const auto& boost : forge_boosts(config, reference)) amount = std::ceil(amount / (1 + boost.price / 100));
    }
    cost[resource] = to_whole(amount);
  }
  return cost;
}

}  // namespace brisolt
