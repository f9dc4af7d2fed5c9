#pragma once

#include <span>
#include <string_view>

#include "core/state/building.h"

// What the farms, the guild of miners, the workshops and the garden yield.

namespace brisolt {

struct Config;
struct Reference;
struct UpgradeRow;

/// Turns a speed per second into an output per hour.
inline constexpr double const_prod = 3600;

/// "food" or "cotton".
std::string_view crop_of(std::string_view farm);
Amount farm_output_per_hour(const Config& config, std::string_view farm, double speed);

/// One of a workshop's three products.
struct WorkshopTier {
  std::string_view product;
  std::string_view raw;
  int min_level = 1;
  Amount raw_per_unit = 1;
};

/// From tier 1 on; empty for a kind that is no workshop.
std::span<const WorkshopTier> workshop_tiers(std::string_view kind);
/// Per second. A product that the level does not list is made at the speed of the first.
double product_speed(const UpgradeRow& level, std::string_view kind, std::string_view product);
/// With the player's bonuses.
Seconds workshop_order_time(const Config& config, Amount quantity, double speed);

inline constexpr int guild_workers = 5;
/// A guild's `order` is this many times its workers on wood.
inline constexpr int order_per_worker = 20;

int workers_on_wood(const Building& guild);
/// 1 for the guild with the smallest id, and 0.5 for every other.
double guild_rate(const Buildings& buildings, const Reference& reference, Id guild);

struct GuildOutput {
  Amount wood = 0;
  Amount ore = 0;
};

GuildOutput guild_output_per_hour(const Config& config, double speed, int on_wood, double rate);
/// From a level's chance of finding a gem; both are fractions of 1.
double gem_chance(const Config& config, double chance, double rate);

/// Whether a farm or a guild has something to collect.
bool is_cycle_complete(const Building& building, Seconds now);

inline constexpr Seconds garden_cycle = 7200;
bool is_garden_chest_ready(const Building& garden, Seconds now);

}  // namespace brisolt
