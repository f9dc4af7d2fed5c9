#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace brisolt {

/// A map from one system of coordinates into another, given by where the unit steps and the origin come to lie.
struct Affine {
  Point x_axis{1, 0};
  Point y_axis{0, 1};
  Point origin;

  /// Takes one box onto the other.
  static Affine between(const Bounds& from, const Bounds& to);

  Point operator()(Point p) const {
    return {x_axis.x * p.x + y_axis.x * p.y + origin.x, x_axis.y * p.x + y_axis.y * p.y + origin.y};
  }
  /// The box around the mapped box.
  Bounds operator()(const Bounds& box) const;
  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const;

  /// Nothing for a map that flattens the plane.
  std::optional<Affine> inverse() const;
  /// Whether boxes along the axes stay such, unturned.
  bool upright() const { return x_axis.y == 0 && y_axis.x == 0; }
  /// How much longer a step along each axis becomes.
  Scale stretch() const;

  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace brisolt
