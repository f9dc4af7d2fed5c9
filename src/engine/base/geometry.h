/*
 * Small value types for positions, sizes, boxes and scale factors, with the arithmetic that goes
 * with them. They check nothing: a box with swapped edges simply has a negative width or height.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace brisolt {

/// A position or an offset. Y grows downwards.
struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(Point, Point) = default;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

// `hypot` avoids the overflow that squaring large differences could cause.
inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Size {
  double width = 0;
  double height = 0;

  friend bool operator==(Size, Size) = default;
};

/// A box along the axes. Its edges belong to it.
struct Bounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  Size size() const { return {width(), height()}; }
  Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }

  bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  bool overlaps(const Bounds& o) const {
    // Touching is enough: boxes spanning 0 to 10 and 10 to 20 overlap at 10.
    return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
  }
  // A default box is the point at the origin, not an empty one: united with 5, 5, 9, 9 it gives 0,
  // 0, 9, 9. Start from a real box when gathering several.
  Bounds united(const Bounds& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// One factor for both axes, or one for each. A negative factor mirrors.
struct Scale {
  // Not explicit, so a plain number can be passed where a `Scale` is expected.
  constexpr Scale(double both = 1) : x(both), y(both) {}
  constexpr Scale(double across, double down) : x(across), y(down) {}

  double x;
  double y;

  friend bool operator==(Scale, Scale) = default;
};

}  // namespace brisolt
