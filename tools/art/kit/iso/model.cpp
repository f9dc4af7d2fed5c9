/*
 * Reduces solid shapes to one growing list of triangles. Boxes and beams become prisms, prisms
 * become flat faces, and rods, cylinders and balls become turned outlines in `lathe`; they all end
 * in `triangle`. Shapes are built around simple local positions, and `placed` then moves the
 * triangles that were added while its callback ran.
 */
#include "art/kit/iso/model.h"

#include <span>

namespace brisolt::art::iso {
namespace {

/// Two directions at right angles to `normal`: the first level, the second downhill.
std::array<Vec3, 2> surface_axes(Vec3 normal) {
  // A level face has no downhill direction, and the cross product with the upright would shrink to
  // nothing, so fixed axes are used.
  if (std::abs(normal.z) > 0.999) return {Vec3{1, 0, 0}, Vec3{0, 1, 0}};
  const Vec3 level = normal.cross({0, 0, 1}).unit();
  const Vec3 slope = level.cross(normal);
  return {level, slope.z < 0 ? slope : slope * -1};
}

/// The outward normal of a stretch of a turned outline, as a radius and a height.
Ring stretch_normal(Ring from, Ring to) {
  // The lower bound avoids dividing by zero when two rings coincide.
  const double length = std::max(std::hypot(to.z - from.z, to.radius - from.radius), 1e-9);
  // Points outwards only for outlines listed from the bottom up: a stretch going straight up gives
  // radius 1, one running inwards at constant height gives z 1.
  return {(to.z - from.z) / length, (from.radius - to.radius) / length};
}

/// The normal at one end of a stretch: shared with the next stretch, unless they meet at an edge.
Ring end_normal(const std::vector<Ring>& outline, std::size_t stretch, std::size_t neighbour) {
  const Ring own = stretch_normal(outline[stretch], outline[stretch + 1]);
  // For the first stretch the caller's `stretch - 1` wraps to a huge unsigned number, so this one
  // test catches both ends of the outline.
  if (neighbour >= outline.size() - 1) return own;
  const Ring other = stretch_normal(outline[neighbour], outline[neighbour + 1]);
  // 0.8 is the cosine of about 37 degrees; a sharper bend keeps separate normals and shows as an
  // edge.
  const bool gentle = own.radius * other.radius + own.z * other.z > 0.8;
  return gentle ? Ring{(own.radius + other.radius) / 2, (own.z + other.z) / 2} : own;
}

}  // namespace

void Model::triangle(std::array<Vertex, 3> corners, const Material& material) {
  triangles_.push_back({corners, material});
}

void Model::face(const std::vector<Vec3>& corners, const Material& material) {
  // Sums the whole fan, because a single triangle can be empty: at the centre of a turned disc two
  // corners coincide.
  Vec3 area;
  for (std::size_t i = 2; i < corners.size(); ++i)
    area = area + (corners[i - 1] - corners[0]).cross(corners[i] - corners[0]);
  const Vec3 normal = area.unit();
  const auto axes = surface_axes(normal);
  // Texture positions are measured from the origin, not from the face, so faces in one plane share
  // an unbroken pattern.
  const auto vertex = [&](Vec3 at) { return Vertex{at, normal, {at.dot(axes[0]), at.dot(axes[1])}}; };
  for (std::size_t i = 2; i < corners.size(); ++i) {
    triangle({vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i])}, material);
  }
}

void Model::prism(const std::vector<Vec3>& corners, Vec3 depth, const Material& material) {
  std::vector<Vec3> far;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 one = corners[i], next = corners[(i + 1) % corners.size()];
    face({one, next, next + depth, one + depth}, material);
    far.push_back(one + depth);
  }
  face(corners, material);
  // Keeps the corner order of the near end, so both ends get the same normal and one of them
  // points into the solid.
  face(far, material);
}

void Model::box(Vec3 base, Vec3 size, const Material& material) {
  const double x = size.x / 2, y = size.y / 2;
  prism({base + Vec3{-x, -y}, base + Vec3{x, -y}, base + Vec3{x, y}, base + Vec3{-x, y}}, {0, 0, size.z}, material);
}

void Model::beam(Vec3 from, Vec3 to, double thickness, const Material& material) {
  const auto axes = surface_axes((to - from).unit());
  const Vec3 a = axes[0] * (thickness / 2), b = axes[1] * (thickness / 2);
  prism({from + a + b, from + a - b, from - a - b, from - a + b}, to - from, material);
}

void Model::rod(Vec3 from, Vec3 to, double radius, const Material& material) {
  const Vec3 axis = to - from;
  // Leans the upright shape by its angle from the vertical, then turns it to its heading: a level
  // rod along +y gets a quarter of each.
  const Pose along{from, std::atan2(axis.y, axis.x), 1, std::atan2(std::hypot(axis.x, axis.y), axis.z)};
  const double length = axis.length();
  placed(along, [&] {
    lathe({}, {{0, 0}, {radius, 0}, {radius, length}, {0, length}}, material, radius > 3 ? 18 : 9);
  });
}

void Model::lathe(Vec3 base, const std::vector<Ring>& outline, const Material& material, int sides) {
  // The outline must not be empty. One girth serves all heights, so a pattern keeps its number of
  // columns where the shape narrows.
  const double girth = std::ranges::max(outline, {}, &Ring::radius).radius * 0.85;
  double down = 0;
  for (std::size_t stretch = 0; stretch + 1 < outline.size(); ++stretch) {
    const Ring low = outline[stretch], high = outline[stretch + 1];
    const double next_down = down - std::hypot(high.z - low.z, high.radius - low.radius);
    const Ring low_normal = end_normal(outline, stretch, stretch - 1);
    const Ring high_normal = end_normal(outline, stretch, stretch + 1);
    for (int side = 0; side < sides; ++side) {
      const auto vertex = [&](int edge, Ring ring, Ring normal, double v) {
        // The half step puts the corners of a four-sided shape at 45 degrees, its sides square to
        // the axes. The angle is not wrapped after the last side, or the texture would run
        // backwards across it.
        const double angle = tau * (edge + 0.5) / sides;
        return Vertex{base + around(angle, ring.radius).raised(ring.z),
                      around(angle, normal.radius).raised(normal.z),
                      {angle * girth, v}};
      };
      const Vertex a = vertex(side, low, low_normal, down), b = vertex(side + 1, low, low_normal, down);
      const Vertex c = vertex(side + 1, high, high_normal, next_down), d = vertex(side, high, high_normal, next_down);
      if (sides < 9 || low.z == high.z) {
        face({a.at, b.at, c.at, d.at}, material);
      } else {
        triangle({a, b, c}, material);
        triangle({a, c, d}, material);
      }
    }
    down = next_down;
  }
}

void Model::cylinder(Vec3 base, double radius, double height, const Material& material, int sides) {
  lathe(base, {{radius, 0}, {radius, height}, {0, height}}, material, sides);
}

void Model::ball(Vec3 center, double radius, const Material& material, double squash) {
  // With no squash, neighbouring stretches bend by 18 or 30 degrees, gentle enough for
  // `end_normal` to smooth them.
  const int rings = radius > 4 ? 10 : 6;
  std::vector<Ring> outline;
  for (int ring = 0; ring <= rings; ++ring) {
    const double angle = pi * ring / rings;
    outline.push_back({std::sin(angle) * radius, -std::cos(angle) * radius * squash});
  }
  lathe(center, outline, material, radius > 4 ? 20 : 9);
}

void Model::placed(const Pose& pose, const std::function<void()>& build) {
  // An index, not an iterator, because building can move the vector's storage. An inner call
  // finishes first, so its triangles are then posed again by the outer one.
  const std::size_t first = triangles_.size();
  build();
  const Point lean = polar(pose.lean, 1), turn = polar(pose.turn, 1);
  const auto rotated = [&](Vec3 v) {
    const double x = v.x * lean.x + v.z * lean.y;
    return Vec3{x * turn.x - v.y * turn.y, x * turn.y + v.y * turn.x, v.z * lean.x - v.x * lean.y};
  };
  for (Triangle& triangle : std::span(triangles_).subspan(first)) {
    for (Vertex& corner : triangle.corners) {
      // Texture positions are left alone, so the pattern travels and stretches with the shape.
      // Normals are turned but not scaled, which keeps their length.
      corner.at = pose.at + rotated(corner.at) * pose.scale;
      corner.normal = rotated(corner.normal);
    }
  }
}

}  // namespace brisolt::art::iso
