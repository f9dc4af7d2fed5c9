#include "military/rules/recruiting.h"

#include <algorithm>
#include <cmath>

#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/skill_params.h"

namespace brisolt {
namespace {

/// Keeps absurd figures within what `Seconds` can hold.
constexpr double longest_time = 1e12;

double speed_up_percent(const Config& config, const Reference& reference) {
  double percent = 0;
  for (const auto& [id, building] : config.buildings) {
    if (building.name != "forge") continue;
    if (const UpgradeRow* row = reference.upgrade(building.name, building.level)) percent += row->boost.speed;
  }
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

}  // namespace brisolt
