#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

/// Values from the server end up as positions and sizes, so the scene takes every number through here.
namespace brisolt {

inline constexpr double largest_number = 1e9;

/// Within the range, and as near to 0 as it allows for what is not a number.
inline double tamed(double value, double low = -largest_number, double high = largest_number) {
  return std::clamp(std::isnan(value) ? 0 : value, low, high);
}
inline Point tamed(Point point) { return {tamed(point.x), tamed(point.y)}; }
inline Scale tamed(Scale scale) { return {tamed(scale.x), tamed(scale.y)}; }
inline Bounds tamed(const Bounds& box) {
  return {tamed(box.left), tamed(box.top), tamed(box.right), tamed(box.bottom)};
}
inline double tamed_length(double value) { return tamed(value, 0); }
inline double tamed_fraction(double value) { return tamed(value, 0, 1); }
inline Color tamed(Color color) {
  return {tamed_fraction(color.r), tamed_fraction(color.g), tamed_fraction(color.b), tamed_fraction(color.a)};
}

inline int floor_to_int(double value) { return static_cast<int>(std::floor(tamed(value))); }
inline int round_to_int(double value) { return floor_to_int(value + 0.5); }

}  // namespace brisolt
