#pragma once

#include "art/kit/geometry.h"

namespace brisolt::art::iso {

/// In the picture x runs down to the right, y down to the left and z up. A person is about 32 units tall.
struct Vec3 {
  double x = 0, y = 0, z = 0;

  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr double dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
  constexpr Vec3 cross(Vec3 b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
  constexpr Vec3 raised(double by) const { return {x, y, z + by}; }
  double length() const { return std::sqrt(dot(*this)); }
  Vec3 unit() const { return *this * (1 / std::max(length(), 1e-9)); }
};

constexpr Vec3 between(Vec3 from, Vec3 to, double share) { return from + (to - from) * share; }

/// A step along the ground; angle 0 is along x and a quarter turn is along y.
inline Vec3 around(double angle, double radius) { return {std::cos(angle) * radius, std::sin(angle) * radius, 0}; }

inline constexpr double quarter = pi / 2;
/// The turn that makes something built to face +y face the viewer.
inline constexpr double to_viewer = -pi / 4;
inline constexpr Vec3 eye_direction{0.6124, 0.6124, 0.5};

/// The 2:1 projection, at one pixel a unit. Heights are stretched so that a ball stays round.
constexpr Point project(Vec3 point) { return {point.x - point.y, (point.x + point.y) / 2 - point.z * 1.2247}; }

/// The point of the ground that appears at `point`.
constexpr Vec3 on_ground(Point point) { return {point.y + point.x / 2, point.y - point.x / 2, 0}; }

}  // namespace brisolt::art::iso
