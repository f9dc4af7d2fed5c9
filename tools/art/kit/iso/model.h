#pragma once

#include <array>
#include <functional>
#include <vector>

#include "art/kit/iso/material.h"
#include "art/kit/iso/space.h"

namespace brisolt::art::iso {

struct Vertex {
  Vec3 at;
  Vec3 normal;
  Point texture;
  double overlay = 0;  ///< Where this is above zero, the material's accent covers it: snow, turf.
};

struct Triangle {
  std::array<Vertex, 3> corners;
  Material material;
};

/// Applied in this order: scale, lean (about the y axis, the top going towards +x), turn (about z), move.
struct Pose {
  Vec3 at;
  double turn = 0;
  double scale = 1;
  double lean = 0;
};

/// A ring of a turned shape: its radius at a height.
struct Ring {
  double radius = 0;
  double z = 0;
};

/// Solid shapes, added in any order; `draw` works out what hides and shades what. Nothing shows below z = 0.
class Model {
 public:
  /// A flat convex face, seen from both sides.
  void face(const std::vector<Vec3>& corners, const Material& material);
  /// A convex face swept along `depth`.
  void prism(const std::vector<Vec3>& corners, Vec3 depth, const Material& material);
  /// `base` is the middle of its underside.
  void box(Vec3 base, Vec3 size, const Material& material);
  /// A square bar.
  void beam(Vec3 from, Vec3 to, double thickness, const Material& material);
  /// A round bar with flat ends: logs, axles, and when short, wheels and discs.
  void rod(Vec3 from, Vec3 to, double radius, const Material& material);
  /// An outline turned about the upright through `base`, from the bottom up. Fewer than 9 sides stay flat.
  void lathe(Vec3 base, const std::vector<Ring>& outline, const Material& material, int sides = 24);
  void cylinder(Vec3 base, double radius, double height, const Material& material, int sides = 24);
  void ball(Vec3 center, double radius, const Material& material, double squash = 1);
  void triangle(std::array<Vertex, 3> corners, const Material& material);

  /// Whatever `build` adds is posed so. Calls may nest.
  void placed(const Pose& pose, const std::function<void()>& build);

  const std::vector<Triangle>& triangles() const { return triangles_; }
  std::vector<Triangle>& triangles() { return triangles_; }

 private:
  std::vector<Triangle> triangles_;
};

}  // namespace brisolt::art::iso
