/*
 * Holds the arithmetic for what buildings yield and the tests for whether a yield is ready. Speeds
 * are per second, become hourly through const_prod, and then pass through normalize_coef with the
 * scaling that fits the product. A guild's order becomes a number of workers, which splits its
 * output between wood and ore.
 */
#include "town/rules/production.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/whole_numbers.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "town/rules/bonus_scaling.h"
#include "town/rules/building_drawing.h"
#include "town/rules/building_kinds.h"

namespace brisolt {
namespace {

constexpr WorkshopTier cloth_tiers[] = {
    {"clouth_1", "cotton", 1, 16}, {"clouth_2", "cotton", 15, 24}, {"clouth_3", "cotton", 23, 32}};
constexpr WorkshopTier metal_tiers[] = {
    {"metal_1", "ore_1", 1, 4}, {"metal_2", "ore_1", 15, 6}, {"metal_3", "ore_1", 23, 8}};

/// What a worker digs in the time in which he would fell one unit of wood.
constexpr double ore_per_wood = 3.0 / 13;

}  // namespace

std::string_view crop_of(std::string_view farm) { return farm == kinds::cotton_farm ? "cotton" : "food"; }

Amount farm_output_per_hour(const Config& config, std::string_view farm, double speed) {
  return normalize_coef(config, speed * const_prod,
                        farm == kinds::cotton_farm ? scaling::cotton_output : scaling::food_output);
}

std::span<const WorkshopTier> workshop_tiers(std::string_view kind) {
  if (kind == kinds::weaving_workshop) return cloth_tiers;
  if (kind == kinds::foundry) return metal_tiers;
  return {};
}

double product_speed(const UpgradeRow& level, std::string_view kind, std::string_view product) {
  // A listed speed is used even if it is 0; only a missing entry falls back to the first tier, and
  // a kind without tiers gets 0.
  if (const double* speed = level.advance_speed.get(product)) return *speed;
  const auto tiers = workshop_tiers(kind);
  return tiers.empty() ? 0 : level.advance_speed.of(tiers.front().product);
}

Seconds workshop_order_time(const Config& config, Amount quantity, double speed) {
  // A speed of 0 or less gives a time of 0 and avoids the division.
  return speed > 0 ? normalize_coef(config, static_cast<double>(quantity) / speed, scaling::workshop_time) : 0;
}

int workers_on_wood(const Building& guild) {
  // An order of 60 puts 60 / 20 = 3 workers on wood; the clamp keeps odd orders within 0 to 5.
  return static_cast<int>(std::clamp<Amount>(guild.order / order_per_worker, 0, guild_workers));
}

double guild_rate(const Buildings& buildings, const Reference& reference, Id guild) {
  // An older guild halves the rate only if its slot is in the reference table.
  const bool has_elder = std::ranges::any_of(buildings, [&](const auto& entry) {
    const Building& other = entry.second;
    return other.name == kinds::guild_of_miners && other.id < guild && reference.slots.get(other.slot);
  });
  return has_elder ? 0.5 : 1;
}

GuildOutput guild_output_per_hour(const Config& config, double speed, int on_wood, double rate) {
  const auto scaled = [&](double output) {
    return to_whole(std::floor(static_cast<double>(normalize_coef(config, output, scaling::guild_output)) * rate));
  };
  // A double, so that dividing by guild_workers keeps the fraction. With speed 0.1 and 3 on wood,
  // the inputs to scaling are 360 * 0.6 = 216 wood and 360 * 0.4 * 3 / 13, about 33.2, ore.
  const double workers = on_wood;
  return {.wood = scaled(speed * const_prod * workers / guild_workers),
          .ore = scaled(speed * const_prod * (1 - workers / guild_workers) * ore_per_wood)};
}

double gem_chance(const Config& config, double chance, double rate) {
  return chance * rate * (1 + config.bonus.of("chanceGem").value / 100);
}

bool is_cycle_complete(const Building& building, Seconds now) {
  const BuildingDrawing* table = find_building_drawing(building.name);
  if (!table || !table->automation) return false;
  // The state can still say IN_PRODUCES after the time has run out, so the clock is checked too.
  return building.state == BuildingState::END_PRODUCES ||
         (building.state == BuildingState::IN_PRODUCES && now - building.timeActive >= table->automation->time);
}

bool is_garden_chest_ready(const Building& garden, Seconds now) {
  const Seconds elapsed = now - garden.timeActive;
  // A negative elapsed time, from a start later than `now`, also counts as ready, so the chest
  // does not wait for the clock to catch up.
  return garden.state == BuildingState::END_PRODUCES || elapsed >= garden_cycle || elapsed < 0;
}

}  // namespace brisolt
