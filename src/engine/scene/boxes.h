#pragma once

#include <limits>
#include <span>

#include "engine/base/geometry.h"

namespace brisolt {

/// The box around nothing: it overlaps no box, and uniting it with one gives that one.
inline constexpr Bounds nowhere{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

inline bool is_nowhere(const Bounds& box) { return !(box.left <= box.right && box.top <= box.bottom); }

inline Bounds centered_box(Size size) { return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2}; }

inline Bounds grown(const Bounds& box, double margin) {
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

inline Bounds intersection(const Bounds& a, const Bounds& b) {
  const Bounds shared{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
  return is_nowhere(shared) ? nowhere : shared;
}

inline bool encloses(const Bounds& outer, const Bounds& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

/// A box of no size at the origin when there are no points.
inline Bounds box_around(std::span<const Point> points) {
  Bounds box = nowhere;
  for (const Point point : points) box = box.united({point.x, point.y, point.x, point.y});
  return points.empty() ? Bounds{} : box;
}

/// The point at the given fractions of the box's width and height.
inline Point point_in(const Bounds& box, Point fractions) {
  return {box.left + box.width() * fractions.x, box.top + box.height() * fractions.y};
}

}  // namespace brisolt
