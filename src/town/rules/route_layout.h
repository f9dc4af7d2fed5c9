#pragma once

#include <vector>

#include "town/rules/townsfolk_routes.h"

namespace brisolt {

/// A way of `count` points along `corners`, made by cutting the longest stretches into even legs. Each leg lies under
/// the buildings where it passes behind one, and above them elsewhere.
std::vector<WayPoint> lay_out_way(const std::vector<TownPoint>& corners, int count);

}  // namespace brisolt
