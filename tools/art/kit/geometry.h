/*
 * Supplies the plane geometry for drawing: points, boxes and easing between values. Everything is
 * a small value type or a pure function, so operations return new results and leave their operands
 * alone. Boxes are kept as a corner and a size, with the other edges derived from them.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisolt::art {

inline constexpr double pi = std::numbers::pi;
/// A full turn. Angles are radians, clockwise from the right, because y points down.
inline constexpr double tau = 2 * pi;

struct Point {
  double x = 0, y = 0;

  constexpr Point() = default;
  constexpr Point(double across, double down) : x(across), y(down) {}
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
  double length() const { return std::hypot(x, y); }
};

inline Point polar(double angle, double radius) { return {std::cos(angle) * radius, std::sin(angle) * radius}; }
constexpr Point mix(Point from, Point to, double share) { return from + (to - from) * share; }
// The share is not clamped, so values outside 0 to 1 run past the ends: mix(-0.1, 1.1, 0) is -0.1,
// but mix(0, 10, 1.2) is 12.
constexpr double mix(double from, double to, double share) { return from + (to - from) * share; }

/// Eases from 0 at `low` to 1 at `high`.
constexpr double smoothstep(double low, double high, double value) {
  // `low` and `high` must differ, or this divides by zero. Values beyond either end are held
  // there; halfway, as with 0.19 between 0.08 and 0.3, the result is 0.5.
  const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

struct Box {
  double x = 0, y = 0, w = 0, h = 0;

  static constexpr Box around(Point center, double width, double height) {
    return {center.x - width / 2, center.y - height / 2, width, height};
  }
  constexpr double right() const { return x + w; }
  constexpr double bottom() const { return y + h; }
  constexpr double shorter() const { return std::min(w, h); }
  /// The point at these shares of the width and the height.
  constexpr Point at(double u, double v) const { return {x + w * u, y + h * v}; }
  constexpr Point center() const { return at(0.5, 0.5); }
  /// The box at these shares of the width and the height.
  constexpr Box part(double u, double v, double width, double height) const {
    return {x + w * u, y + h * v, w * width, h * height};
  }
  // Negative amounts grow the box. Nothing stops an inset of more than half the size from making
  // `w` or `h` negative.
  constexpr Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  constexpr Box inset(double by) const { return inset(by, by); }
  constexpr Box moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
  // Scales about the centre, so the corner moves as well.
  constexpr Box scaled(double factor) const { return around(center(), w * factor, h * factor); }
  constexpr Box square() const { return around(center(), shorter(), shorter()); }
};

}  // namespace brisolt::art
