#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace brisolt {

/// 1 when the corners run clockwise on the screen, else -1.
double winding(std::span<const Point> corners);

/// Cuts a simple polygon into triangles, three indices each. Of one that crosses itself, parts may be left out.
std::vector<int> triangulate(std::span<const Point> corners);

bool polygon_contains(std::span<const Point> corners, Point point);

double distance_to_segment(Point point, Point from, Point to);

}  // namespace brisolt
