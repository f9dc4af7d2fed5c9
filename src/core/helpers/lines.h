#pragma once

#include "engine/base/geometry.h"

namespace brisolt {

/// The angle of the line from `second` to `first`, plus 270 degrees: from 0 to below 360. It is the rotation that turns
/// a picture pointing up to point from `first` to `second`.
double get_angle(Point first, Point second);

struct LinePosition {
  double length = 0;
  Point middle;
};

LinePosition get_line_pos(Point first, Point second);

}  // namespace brisolt
