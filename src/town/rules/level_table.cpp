/*
 * Turns upgrade rows into captioned lines of text, one group per level. The public function walks
 * the levels in order and hands each row to the formatter for its building kind, so entry 0 is
 * level 1. A kind with no formatter here goes through the same walk and gets an empty table.
 */
#include "town/rules/level_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/helpers/number_texts.h"
#include "core/helpers/whole_numbers.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "town/rules/building_kinds.h"

namespace brisolt {
namespace {

constexpr int most_formation_icons = 3;

LevelLines military_center_lines(const UpgradeRow& row) {
  return {{.caption = "MC.capt1", .formations = std::clamp(row.battle_formations, 0, most_formation_icons)},
          {"MC.capt2", fmt::to_string(row.slots)},
          {"MC.capt3", fmt::to_string(row.max_units)}};
}

LevelLines hospital_lines(const UpgradeRow& row, double bonus) {
  // The bonus is a percentage: a capacity of 200 with a bonus of 50 gives 200 * 1.5 = 300 beds.
  const Amount beds = to_whole(static_cast<double>(row.capacity) * (1 + bonus / 100));
  return {{.caption = "hospital.capt1", .value = fmt::to_string(beds), .stacked = true}};
}

LevelLines forge_lines(const UpgradeRow& row) {
  return {{"forge.capt1", signed_percent("-", fmt::to_string(row.boost.speed))},
          {.caption = "forge.capt2"},
          {"forge.capt3", signed_percent("-", fmt::to_string(row.boost.price))}};
}

LevelLines chancery_lines(const UpgradeRow& row, int level) {
  constexpr int levels_per_scout = 8;
  // Whole-number division: levels 1 to 7 give 0, levels 8 to 15 give 1, and from 16 on the cap
  // holds it at 2.
  return {{"secretchancery.capt4", fmt::to_string(std::min(level / levels_per_scout, 2))},
          {"secretchancery.capt3", fmt::to_string(row.efficiency)},
          {"secretchancery.capt1", percent(fmt::to_string(row.chance_catch))},
          {"secretchancery.capt2", " " + signed_percent("-", fmt::to_string(row.chance_protect))}};
}

}  // namespace

std::vector<LevelLines> level_table(const Config& config, const Reference& reference, std::string_view kind) {
  std::vector<LevelLines> table;
  // The last entry is only there for screens that read a level ahead.
  for (int level = 1; reference.upgrade(kind, level + 1); ++level) {
    // The loop has tested level + 1, which covers this lookup from level 2 on; level 1 must have a
    // row whenever level 2 has one.
    const UpgradeRow& row = *reference.upgrade(kind, level);
    if (kind == kinds::militarycenter) table.push_back(military_center_lines(row));
    if (kind == kinds::forge) table.push_back(forge_lines(row));
    if (kind == kinds::secretchancery) table.push_back(chancery_lines(row, level));
    if (kind == kinds::hospital) {
      table.push_back(hospital_lines(row, reference.worn_bonus(config.things, "hospitalAmount")));
    }
  }
  return table;
}

}  // namespace brisolt
