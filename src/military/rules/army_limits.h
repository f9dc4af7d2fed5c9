#pragma once

#include "core/state/table.h"

namespace brisolt {

/// The most units that one army may hold with a military centre of that level; 2000 without one.
Amount get_max(int military_center_level);

}  // namespace brisolt
