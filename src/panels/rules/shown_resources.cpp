/*
 * Picks the eight resource keys for the counters; only the metal and cloth keys vary with the
 * castle's level.
 */
#include "panels/rules/shown_resources.h"

namespace brisolt {
namespace {

constexpr int second_tier_level = 16;
constexpr int third_tier_level = 24;

// Levels 15, 16 and 24 give tiers 1, 2 and 3.
int tier_of(std::optional<int> castle_level) {
  if (!castle_level || *castle_level >= third_tier_level) return 3;
  return *castle_level >= second_tier_level ? 2 : 1;
}

}  // namespace

ShownResources shown_resources(std::optional<int> castle_level) {
  const std::string tier = std::to_string(tier_of(castle_level));
  return {"wood", "ore_1", "metal_" + tier, "gold", "food", "cotton", "clouth_" + tier, "ruby"};
}

}  // namespace brisolt
