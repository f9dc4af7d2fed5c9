/*
 * Lists the kinds of building that a slot accepts, each marked with whether the castle's level and
 * the number already built allow it. An unknown slot gives an empty list.
 */
#include "town/rules/creation_list.h"

#include <algorithm>

#include "core/state/reference.h"
#include "town/rules/building_kinds.h"
#include "town/rules/town_regulation.h"

namespace brisolt {

std::vector<CreationRow> creation_list(const Buildings& buildings, const Reference& reference, int slot) {
  const auto place = std::ranges::find(reference.slots, slot, &SlotRow::id);
  if (place == reference.slots.end()) return {};

  std::vector<CreationRow> rows;
  for (const int type : place->types) {
    // A type without a reference row is skipped, so the list may be shorter than the slot's types.
    const BuildingRow* kind = reference.building.get(type);
    if (!kind || kind->name == kinds::market) continue;
    rows.push_back({.type = type,
                    .name = kind->name,
                    .slot = slot,
                    .min_level = kind->level,
                    .max_count = kind->quantity,
                    .flag_level = kind->level <= castle_level(buildings),
                    .flag_count = count_of_type(buildings, type) < kind->quantity});
  }
  // Not the ranges form, whose result clang 14 cannot take from libstdc++ 12.
  std::stable_partition(rows.begin(), rows.end(), [](const CreationRow& row) { return row.available(); });
  return rows;
}

// The row numbers are fixed here, not looked up, so they rest on the order of `creation_list`.
int row_of_task(std::string_view task, int slot) {
  if (slot == 19 || slot == 20) return task == "build_cotton_farm" ? 2 : 0;
  if (slot != 14 && slot != 15) return 0;
  if (task == "build_weaving_workshop") return 1;
  return task == "build_foundry" ? 2 : 0;
}

}  // namespace brisolt
