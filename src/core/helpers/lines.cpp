/*
 * Turns two points into the rotation, length and middle of the line between them.
 */
#include "core/helpers/lines.h"

#include <cmath>
#include <numbers>

namespace brisolt {

double get_angle(Point first, Point second) {
  const Point line = first - second;
  // atan2 gives -180 to 180, so the sum lies between 90 and 450 and fmod gets no negative value.
  return std::fmod(std::atan2(line.y, line.x) * 180 / std::numbers::pi + 270, 360);
}

LinePosition get_line_pos(Point first, Point second) { return {distance(first, second), (first + second) / 2}; }

}  // namespace brisolt
