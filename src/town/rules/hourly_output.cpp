/*
 * Finds the upgrade row for a kind and level, then takes one of three paths: one crop for a farm,
 * wood and ore for the guild of miners, or one entry per tier for a workshop.
 */
#include "town/rules/hourly_output.h"

#include <limits>

#include "core/state/config.h"
#include "core/state/reference.h"
#include "town/rules/bonus_scaling.h"
#include "town/rules/building_kinds.h"
#include "town/rules/production.h"

namespace brisolt {
namespace {

std::vector<HourlyOutput> guild_output(const Config& config, const Reference& reference, double speed, Id id) {
  constexpr int first_workers_on_wood = 3;
  const Building* guild = config.buildings.get(id);
  // guild_rate looks for guilds with a smaller id, so the largest possible id ranks a guild yet to
  // be built behind the existing ones.
  const double rate = guild_rate(config.buildings, reference, guild ? id : std::numeric_limits<Id>::max());
  const auto output =
      guild_output_per_hour(config, speed, guild ? workers_on_wood(*guild) : first_workers_on_wood, rate);
  return {{"wood", output.wood}, {"ore_1", output.ore}};
}

}  // namespace

std::vector<HourlyOutput> hourly_output(const Config& config, const Reference& reference, std::string_view kind,
                                        int level, Id building) {
  const UpgradeRow* row = reference.upgrade(kind, level);
  if (!row) return {};
  if (is_farm(kind)) return {{crop_of(kind), farm_output_per_hour(config, kind, row->speed)}};
  if (kind == kinds::guild_of_miners) return guild_output(config, reference, row->speed, building);

  std::vector<HourlyOutput> outputs;
  for (const WorkshopTier& tier : workshop_tiers(kind)) {
    // Added before the speed is looked up, so a product the level lacks still appears, without an
    // amount.
    auto& output = outputs.emplace_back(HourlyOutput{.resource = tier.product});
    if (const double* speed = row->advance_speed.get(tier.product)) {
      output.amount = normalize_coef(config, *speed * const_prod, scaling::workshop_output);
    }
  }
  return outputs;
}

}  // namespace brisolt
