#pragma once

#include <vector>

#include "art/kit/color.h"
#include "art/kit/geometry.h"

namespace brisolt::art {

struct Stop {
  double at;
  Color color;
};

/// What a shape is filled with: a colour or a gradient.
struct Paint {
  enum class Kind { solid, linear, radial };

  Paint(Color color) : stops{{0, color}} {}
  Paint(std::uint32_t rgb) : Paint(Color{rgb}) {}
  Paint(Kind gradient, Point start, Point end, std::vector<Stop> colors)
      : kind(gradient), from(start), to(end), stops(std::move(colors)) {}

  Kind kind = Kind::solid;
  Point from, to;  ///< Of a radial gradient: its centre and its two radii.
  std::vector<Stop> stops;
};

Paint linear(Point from, Point to, std::vector<Stop> stops);
Paint linear(Point from, Point to, Color first, Color last);
Paint vertical(Box box, std::vector<Stop> stops);
Paint vertical(Box box, Color top, Color bottom);
Paint horizontal(Box box, std::vector<Stop> stops);
Paint horizontal(Box box, Color left, Color right);
Paint radial(Point center, double radius, std::vector<Stop> stops);
Paint radial(Point center, double radius, Color inner, Color outer);
/// An elliptic gradient that fills the box.
Paint radial(Box box, std::vector<Stop> stops);

/// `base` on a flat surface, lit from the top left.
Paint lit(Box box, Color base, double contrast = 0.25);
/// `base` on a ball, lit from the top left.
Paint ball(Box box, Color base);
/// `base` on an upright cylinder, lit from the left.
Paint cylinder(Box box, Color base);

}  // namespace brisolt::art
