#pragma once

#include <optional>

#include "core/state/table.h"

// What a collection brought, read from the stock before and after it.

namespace brisolt {

/// The differences that are not 0. A resource that `before` does not list is left out.
Resources resource_changes(const Resources& after, const Resources& before);

struct TrainedUnits {
  std::optional<UnitId> unit;  ///< Absent when `after` lists no unit of the school.
  Amount count = 0;
};

/// The first of the school's units of which there are more now; failing that, the last one listed, with a count of 0.
TrainedUnits trained_units(int school, const UnitCounts& after, const UnitCounts& before);

}  // namespace brisolt
