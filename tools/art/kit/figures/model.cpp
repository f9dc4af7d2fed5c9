/*
 * Turns simple shapes into one list of vertices and triangles. Rounded shapes are described as a
 * function over a grid and go through `surface`, with limbs, spikes and tubes passing through
 * `sweep` first; flat ones go through `plate`. Both routes end in `add_vertex`, which applies the
 * current `space_`, so shapes are computed in local coordinates and know nothing of the joints
 * around them. `on` swaps that space for the length of a callback, which is how joints nest.
 */
#include "art/kit/figures/model.h"

namespace brisolt::art::figures {
namespace {

constexpr int kAround = 12;

// Gives the rotated and scaled direction without `joint.at`, which `on` adds separately. A
// positive angle carries `from` towards `toward`: a pitch of pi / 2 takes up (0, 0, 1) to ahead
// (0, 1, 0).
Vec turned(Vec v, const Joint& joint) {
  const auto turn = [](double& toward, double& from, double angle) {
    const double moved = toward * std::cos(angle) + from * std::sin(angle);
    from = from * std::cos(angle) - toward * std::sin(angle);
    toward = moved;
  };
  turn(v.x, v.z, joint.roll);
  turn(v.y, v.z, joint.pitch);
  turn(v.x, v.y, joint.yaw);
  return v * joint.scale;
}

// Undoes the division by `rows` in `surface`. With 4 points, row 1 arrives as 1/3 and must come
// back as index 1; rounding to nearest absorbs the floating-point error that cutting off could
// turn into the index before. `count` must not be 0, as `count - 1` would wrap round.
std::size_t nearest_index(double share, std::size_t count) {
  return std::lround(share * static_cast<double>(count - 1));
}

// A cubic curve from `from` to `to` whose slope at each end is half the step between that knot's
// neighbours. Two pieces that meet at a knot therefore share its slope and join without a kink.
// The radius is blended linearly.
Knot between(const Knot& before, const Knot& from, const Knot& to, const Knot& after, double t) {
  const Vec leaving = (to.at - before.at) * 0.5;
  const Vec arriving = (after.at - from.at) * 0.5;
  const double eased = t * t * (3 - 2 * t);
  return {from.at + (to.at - from.at) * eased + leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t)),
          mix(from.radius, to.radius, t)};
}

/// The spine continued into a half ball at each end.
std::vector<Knot> with_round_ends(const std::vector<Knot>& spine) {
  // At pi / 2 the ring has shrunk to a point one radius beyond the end; at pi / 6 it is half a
  // radius out and 0.87 as wide. The direction comes from the neighbouring knot, so a spine needs
  // at least two.
  const auto cap = [](const Knot& end, const Knot& next, double angle) {
    return Knot{end.at + (end.at - next.at).unit() * (end.radius * std::sin(angle)), end.radius * std::cos(angle)};
  };
  std::vector<Knot> knots;
  // The angles fall here and rise at the other end, so that the rings run in order from one tip to
  // the other.
  for (const double angle : {pi / 2, pi / 3, pi / 6}) knots.push_back(cap(spine[0], spine[1], angle));
  knots.insert(knots.end(), spine.begin(), spine.end());
  for (const double angle : {pi / 6, pi / 3, pi / 2}) knots.push_back(cap(spine.back(), spine.end()[-2], angle));
  return knots;
}

}  // namespace

void Model::on(const Joint& joint, const std::function<void()>& build) {
  // Kept so that pieces added after `build` land in the outer space again. The new axes carry the
  // scale in their length, so nested scales multiply, while `joint.at` is measured in the outer
  // space and isn't affected by the joint's own turn or scale.
  const Space outer = space_;
  space_ = {outer.origin + outer.direction(joint.at), outer.direction(turned({1, 0, 0}, joint)),
            outer.direction(turned({0, 1, 0}, joint)), outer.direction(turned({0, 0, 1}, joint))};
  build();
  space_ = outer;
}

// The normal is brought back to length 1 because the axes may be scaled. The grain is taken from
// the local position, before the space is applied.
void Model::add_vertex(Vec at, Vec normal, Material material) {
  vertices_.push_back({space_.origin + space_.direction(at),
                       space_.direction(normal).unit(),
                       {at.x + 0.8 * at.y, at.z + 0.3 * at.y},
                       material});
}

void Model::surface(int columns, int rows, const std::function<Vec(double, double)>& point,
                    const std::function<Material(Vec, Vec)>& dye) {
  const int stride = columns + 1;
  std::vector<Vec> grid;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) grid.push_back(point(1.0 * column / columns, 1.0 * row / rows));
  }
  // Tests whether the sheet's first and last columns meet, as on a ball or a tube. The middle row
  // is used because an end row may be a single point, where even an open sheet would seem closed.
  const bool closed = (grid[rows / 2 * stride] - grid[rows / 2 * stride + columns]).length() < 1e-9;
  const auto at = [&](int column, int row) {
    // On a closed sheet the neighbours wrap round, so the doubled column at the seam gets equal
    // normals and shows no crease. With 12 columns, -1 becomes 11 and 13 becomes 1.
    column = closed ? (column + columns) % columns : std::clamp(column, 0, columns);
    return grid[std::clamp(row, 0, rows) * stride + column];
  };
  const int first = static_cast<int>(vertices_.size());
  for (int row = 0; row <= rows; ++row) {
    // The outermost rows may shrink to a point, which has no direction across.
    const int ring = rows > 1 ? std::clamp(row, 1, rows - 1) : 0;
    for (int column = 0; column <= columns; ++column) {
      const Vec across = at(column + 1, ring) - at(column - 1, ring);
      // Columns crossed with rows: a shape whose columns run anticlockwise seen from above and
      // whose rows run upwards gets normals that point outwards.
      const Vec normal = across.cross(at(column, row + 1) - at(column, row - 1)).unit();
      add_vertex(at(column, row), normal, dye(at(column, row), normal));
      // The last row and column have vertices but start no cell of their own.
      if (row == rows || column == columns) continue;
      const int corner = first + row * stride + column;
      triangles_.push_back({corner, corner + 1, corner + stride});
      triangles_.push_back({corner + 1, corner + stride + 1, corner + stride});
    }
  }
}

void Model::surface(int columns, int rows, const std::function<Vec(double, double)>& point, Material material) {
  surface(columns, rows, point, [&](Vec, Vec) { return material; });
}

void Model::ball(Vec center, Vec radii, Material material) {
  // Small balls get half the divisions. The size is judged before any joint scales it.
  const int around = std::max({radii.x, radii.y, radii.z}) > 0.12 ? 20 : 10;
  const auto point = [&](double u, double v) {
    const Point ring = polar(u * tau, std::sin(v * pi));
    return center + Vec{ring.x * radii.x, ring.y * radii.y, -std::cos(v * pi) * radii.z};
  };
  surface(around, around / 2, point, material);
}

void Model::sweep(const std::vector<Knot>& spine, Material material) {
  std::vector<std::array<Vec, 2>> axes;
  // Slanted off all three axes, so that a spine along x, y or z still leaves a usable part once
  // the share along it is removed.
  Vec side{0.93, 0.21, 0.3};
  for (std::size_t i = 0; i < spine.size(); ++i) {
    const Vec along = (spine[std::min(i + 1, spine.size() - 1)].at - spine[i > 0 ? i - 1 : 0].at).unit();
    // Each ring's side is the previous one made square to the new direction, which keeps the rings
    // from twisting against each other along a bend.
    side = (side - along * side.dot(along)).unit();
    axes.push_back({side, along.cross(side)});
  }
  const auto point = [&](double u, double v) {
    const std::size_t i = nearest_index(v, spine.size());
    const Point ring = polar(u * tau, spine[i].radius);
    return spine[i].at + axes[i][0] * ring.x + axes[i][1] * ring.y;
  };
  surface(kAround, static_cast<int>(spine.size()) - 1, point, material);
}

void Model::limb(Knot from, Knot to, Material material) { sweep(with_round_ends({from, to}), material); }

// The base is left open, unlike the ends of a limb.
void Model::spike(Knot base, Vec tip, Material material) { sweep({base, {tip, 0}}, material); }

void Model::tube(const std::vector<Knot>& knots, Material material) {
  constexpr int steps = 4;
  std::vector<Knot> spine;
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
    const Knot& before = knots[i > 0 ? i - 1 : 0];
    const Knot& after = knots[std::min(i + 2, knots.size() - 1)];
    for (int step = 0; step < steps; ++step) {
      spine.push_back(between(before, knots[i], knots[i + 1], after, 1.0 * step / steps));
    }
  }
  // Each piece stops at 3/4 of its way, since the next one starts with the shared knot; the last
  // knot has to be added by itself. Three knots give 2 * 4 + 1 = 9 points before the round ends.
  spine.push_back(knots.back());
  sweep(with_round_ends(spine), material);
}

// List the profile from bottom to top for outward normals. An end is closed just where its radius
// is 0.
void Model::lathe(const std::vector<Point>& profile, Material material, double depth) {
  const auto point = [&](double u, double v) {
    const Point step = profile[nearest_index(v, profile.size())];
    const Point ring = polar(u * tau, step.x);
    return Vec{ring.x, ring.y * depth, step.y};
  };
  surface(kAround * 3 / 2, static_cast<int>(profile.size()) - 1, point, material);
}

void Model::box(Vec center, Vec size, Material material) {
  const std::array<Vec, 3> half{Vec{size.x / 2, 0, 0}, Vec{0, size.y / 2, 0}, Vec{0, 0, size.z / 2}};
  for (int axis = 0; axis < 3; ++axis) {
    const Vec a = half[(axis + 1) % 3];
    const Vec b = half[(axis + 2) % 3];
    both_sides([&](double side) {
      const Vec face = center + half[axis] * side;
      plate({face - a - b, face + a - b, face + a + b, face - a + b}, material);
    });
  }
}

// A fan of triangles round the first corner: 8 corners give 6 triangles. Each has its own three
// vertices with one shared normal, so edges stay sharp, and the order of the corners decides which
// way it points. Fewer than three corners add nothing.
void Model::plate(const std::vector<Vec>& corners, Material material) {
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec normal = (corners[i] - corners[0]).cross(corners[i + 1] - corners[0]);
    const int first = static_cast<int>(vertices_.size());
    for (const Vec corner : {corners[0], corners[i], corners[i + 1]}) add_vertex(corner, normal, material);
    triangles_.push_back({first, first + 1, first + 2});
  }
}

}  // namespace brisolt::art::figures
