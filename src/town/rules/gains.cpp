/*
 * Compares stock and unit counts taken before and after a collection, key by key, and reports what
 * differs.
 */
#include "town/rules/gains.h"

#include "data/unit_catalogue.h"

namespace brisolt {

Resources resource_changes(const Resources& after, const Resources& before) {
  Resources changes;
  for (const auto& [resource, amount] : after) {
    if (const Amount* old = before.get(resource); old && *old != amount) changes[resource] = amount - *old;
  }
  return changes;
}

TrainedUnits trained_units(int school, const UnitCounts& after, const UnitCounts& before) {
  TrainedUnits trained;
  for (const auto& [id, unit] : client_base()) {
    const Amount* count = after.get(id);
    if (unit.school != school || !count) continue;
    // With 12 before and 15 after this returns 3; an equal or lower count only updates the
    // fallback unit.
    if (*count > before.of(id)) return {id, *count - before.of(id)};
    trained.unit = id;
  }
  return trained;
}

}  // namespace brisolt
