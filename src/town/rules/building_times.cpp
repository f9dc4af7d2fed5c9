/*
 * Works out how long building work and orders take and how far they have come. `progress_of` turns
 * a record's time marks into progress against a total; the total comes from the upgrade tables for
 * construction and from `order_time` for orders. `running_progress` picks between the two by the
 * building's state. The forecasts `upgrade_time` and `creation_time` apply the player's bonuses
 * instead.
 */
#include "town/rules/building_times.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/whole_numbers.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "military/rules/recruiting.h"
#include "town/rules/bonus_scaling.h"
#include "town/rules/building_costs.h"
#include "town/rules/building_kinds.h"

namespace brisolt {
namespace {

// A missing row counts as 0, which `shortened_time` reads as no limit when it is passed as one.
Seconds plain_time(const Reference& reference, std::string_view kind, int level) {
  const UpgradeRow* row = reference.upgrade(kind, level);
  return row ? row->upgradeTime : 0;
}

/// The time of reaching a level with the player's bonuses, but no more than a limit that is above 0.
Seconds shortened_time(const Config& config, Seconds time, Seconds limit) {
  const Seconds scaled = normalize_coef(config, static_cast<double>(time), scaling::construction_time);
  return limit > 0 ? std::min(scaled, limit) : scaled;
}

Seconds order_time(const Config& config, const Reference& reference, const Building& building) {
  if (is_unit_building(building.name)) {
    const UnitRow* unit = reference.unit(building.resource);
    return get_time_create_unit(config, reference, building.speed, unit ? unit->speed_create : 0, building.order);
  }
  // Part of a second counts as a whole one: 100 pieces at a speed of 30 take 3.33, so 4. A speed
  // of 0 gives 0 instead of a division by zero.
  const double time = building.speed > 0 ? std::ceil(static_cast<double>(building.order) / building.speed) : 0;
  return is_workshop(building.name) ? normalize_coef(config, time, scaling::workshop_time) : to_whole(time);
}

}  // namespace

// Work without a duration counts as done, and overrun or negative progress is held within the
// range.
double Progress::share_done() const {
  return total > 0 ? std::clamp(static_cast<double>(elapsed) / static_cast<double>(total), 0.0, 1.0) : 1;
}

Progress progress_of(const Building& building, Seconds total, Seconds now) {
  // With a total of 600, an end at 1000 and now at 700, 300 are left and 300 have elapsed.
  return {building.timeFlag > 0 ? total - (building.timeFlag - now) : now - building.timeActive, total};
}

std::optional<Progress> get_time_build(const Reference& reference, const Building& building, Seconds now) {
  // A new building carries level 1 while it is still being built.
  const bool is_new = building.level == 1 && building.state == BuildingState::IN_CONSTRUCTION;
  const UpgradeRow* goal = is_new ? reference.upgrade(building.name, 1) : next_level(reference, building);
  if (!goal) return std::nullopt;

  Progress progress = progress_of(building, goal->upgradeTime, now);
  // An end further off than the plain time would give a negative value.
  progress.elapsed = std::max<Seconds>(progress.elapsed, 0);
  return progress;
}

Progress get_time_production(const Config& config, const Reference& reference, const Building& building, Seconds now) {
  return progress_of(building, order_time(config, reference, building), now);
}

bool is_filling_order(const Building& building) {
  return building.state == BuildingState::IN_PRODUCES &&
         (is_workshop(building.name) || is_unit_building(building.name));
}

std::optional<Progress> running_progress(const Config& config, const Reference& reference, const Building& building,
                                         Seconds now) {
  if (building.is_running()) return get_time_build(reference, building, now);
  if (is_filling_order(building)) return get_time_production(config, reference, building, now);
  return std::nullopt;
}

Seconds upgrade_time(const Config& config, const Reference& reference, const Building& building) {
  const UpgradeRow* goal = next_level(reference, building);
  // The plain time is its own limit, so a coefficient can't make an upgrade longer than the table
  // says.
  return goal ? shortened_time(config, goal->upgradeTime, goal->upgradeTime) : 0;
}

Seconds creation_time(const Config& config, const Reference& reference, std::string_view kind) {
  // The time at level 1 is capped by that of the level 0 row, if there is one.
  return shortened_time(config, plain_time(reference, kind, 1), plain_time(reference, kind, 0));
}

bool can_finish_for_free(const Building& building, Seconds now) {
  // Exactly 600 seconds left is still free, and so is work already past its end.
  return building.is_running() && building.timeFlag - now <= free_finish_time;
}

}  // namespace brisolt
