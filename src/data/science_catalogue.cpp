/*
 * Holds the catalogue of alliance sciences and answers look-ups by id, which all go through one
 * search for the group that contains it. The costs by level are kept apart and are the same for
 * each science.
 */
#include "data/science_catalogue.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "core/helpers/number_texts.h"

namespace brisolt {
namespace {

// Each group must fill its four places. One left out would be a science with an empty id, which a
// look-up of "" would then find.
constexpr std::array<ScienceGroup, 5> groups{{
    {"Alliance", {{{"LargeAlliance"}, {"AllianceArmy"}, {"Cooperation"}, {"AllianceFort"}}}},
    {"Gathering", {{{"FastGathering"}, {"FoodHarvesting"}, {"CottonHarvesting"}, {"HorseBreeding"}}}},
    {"Battle", {{{"PowerfulAttack"}, {"StrongDefense"}, {"LargeArmy"}, {"HolyProtection"}}}},
    {"Support", {{{"PerfectMedicine"}, {"HighMorale"}, {"SkilledSpying"}, {"QuickSpying"}}}},
    {"Town", {{{"Building"}, {"Forging"}, {"MetalProducing"}, {"ClothProducing"}}}},
}};

// The pointer leads into the constant table above, so it stays valid; null means an unknown id.
const ScienceGroup* group_of(std::string_view id) {
  const auto* found = std::ranges::find_if(
      groups, [&](const ScienceGroup& group) { return std::ranges::count(group.value, id, &Science::id) > 0; });
  return found == groups.end() ? nullptr : found;
}

}  // namespace

std::string Science::name_key() const { return fmt::format("obj_alliance_science.{}_title", id); }
std::string Science::desc_key() const { return fmt::format("obj_alliance_science.desc{}_title", id); }

std::span<const ScienceGroup> getArrowSkills() { return groups; }

std::optional<Science> fndParams(std::string_view id) {
  const ScienceGroup* group = group_of(id);
  // The inner search cannot fail, because group_of has just found the id in this group.
  return group ? std::optional(*std::ranges::find(group->value, id, &Science::id)) : std::nullopt;
}

std::optional<std::string_view> fndCategory(std::string_view id) {
  const ScienceGroup* group = group_of(id);
  return group ? std::optional(group->name) : std::nullopt;
}

std::optional<std::string_view> searchsSkills(std::string_view id) {
  const ScienceGroup* group = group_of(id);
  return group ? std::optional(group->type) : std::nullopt;
}

// A non-null group counts as true. An empty list gives false.
bool fndType(const std::vector<std::string>& ids) { return std::ranges::any_of(ids, group_of); }

ScienceCost science_cost(int level) {
  struct Cost {
    int scrolls;
    Amount gold;
    int time;
  };
  constexpr std::array<Cost, 5> costs{
      {{40, 10'000, 10}, {80, 40'000, 20}, {160, 160'000, 30}, {320, 640'000, 40}, {640, 1'280'000, 50}}};
  // Checked before indexing, as levels start at 1 and the array at 0. Level 3 reads costs[2], with
  // 160 scrolls; levels 0 and 6 return the dashes.
  if (level < 1 || level > std::ssize(costs)) return {};
  const Cost& cost = costs[level - 1];
  return {std::to_string(cost.scrolls), ci_norm(cost.gold), std::to_string(cost.time)};
}

}  // namespace brisolt
