#pragma once

#include <array>
#include <functional>
#include <vector>

#include "art/kit/color.h"
#include "art/kit/geometry.h"

namespace brisolt::art::figures {

/// x is to a figure's right, y ahead of it and z up. A man is about 2 units tall.
struct Vec {
  double x = 0, y = 0, z = 0;

  constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr double dot(Vec other) const { return x * other.x + y * other.y + z * other.z; }
  constexpr Vec cross(Vec o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  double length() const { return std::sqrt(dot(*this)); }
  Vec unit() const { return *this * (1 / std::max(length(), 1e-12)); }
};

enum class Finish { matte, rough, metal, glow };

struct Material {
  Material(Color tone, Finish surface = Finish::matte) : color(tone), finish(surface) {}
  Material(std::uint32_t rgb) : color(rgb) {}

  Color color;
  Finish finish = Finish::matte;
};

/// Fur, bark, rock.
inline Material rough(Color color) { return {color, Finish::rough}; }
inline Material metal(Color color) { return {color, Finish::metal}; }
inline Material glow(Color color) { return {color, Finish::glow}; }

/// Applied in this order: scale, roll, pitch, yaw, move.
struct Joint {
  Vec at;
  double pitch = 0;  ///< Tips the top forwards.
  double yaw = 0;    ///< Turns the front to the right.
  double roll = 0;   ///< Tips the top to the right.
  double scale = 1;
};

/// A point of a tube's spine, and its thickness there.
struct Knot {
  Vec at;
  double radius;
};

/// A solid thing put together from rounded pieces, which can be drawn from any side.
class Model {
 public:
  struct Vertex {
    Vec at, normal;
    Point grain;  ///< Moves with the piece, so that its texture does.
    Material material;
  };
  using Triangle = std::array<int, 3>;

  /// What `build` adds hangs on the joint.
  void on(const Joint& joint, const std::function<void()>& build);

  void ball(Vec center, Vec radii, Material material);
  void ball(Vec center, double radius, Material material) { ball(center, {radius, radius, radius}, material); }
  /// With round ends.
  void limb(Knot from, Knot to, Material material);
  void spike(Knot base, Vec tip, Material material);
  /// A smooth curve through the knots, with round ends.
  void tube(const std::vector<Knot>& knots, Material material);
  /// Turned about the z axis. Each point is a radius and a height; `depth` flattens it from front to back.
  void lathe(const std::vector<Point>& profile, Material material, double depth = 1);
  void box(Vec center, Vec size, Material material);
  /// A flat piece, all of which can be seen from its first corner.
  void plate(const std::vector<Vec>& corners, Material material);
  /// A sheet through `point(u, v)`, both from 0 to 1. `dye` gives the material for a place and its normal.
  void surface(int columns, int rows, const std::function<Vec(double u, double v)>& point,
               const std::function<Material(Vec at, Vec normal)>& dye);
  void surface(int columns, int rows, const std::function<Vec(double u, double v)>& point, Material material);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Triangle>& triangles() const { return triangles_; }

 private:
  struct Space {
    Vec origin, right{1, 0, 0}, ahead{0, 1, 0}, up{0, 0, 1};

    Vec direction(Vec v) const { return right * v.x + ahead * v.y + up * v.z; }
  };

  void add_vertex(Vec at, Vec normal, Material material);
  void sweep(const std::vector<Knot>& spine, Material material);

  Space space_;
  std::vector<Vertex> vertices_;
  std::vector<Triangle> triangles_;
};

/// Calls `build` with -1 for the left side and 1 for the right.
inline void both_sides(const std::function<void(double side)>& build) {
  build(-1);
  build(1);
}

}  // namespace brisolt::art::figures
