/*
 * Builds openings, timbers and hangings in a frame local to one spot on a wall, with x along the
 * wall, y out of it and z up. `walls_of` and `wall_of_round` describe the wall; `on_wall` poses
 * whatever its callback adds to the model. Layers are told apart by how far they stand out: a
 * smaller shape goes slightly further than the larger one behind it, which is left showing as a
 * rim.
 */
#include "art/kit/iso/facade.h"

namespace brisolt::art::iso {
namespace {

// Things on a wall start inside it, so that they also sit tight on a round tower.
constexpr double sunk = 2.5;

// The outline's y becomes height. The sweep starts at -`sunk` and adds it back, so the front ends
// exactly `depth` out: a depth of 0.8 sweeps 3.3, from -2.5 to 0.8.
void slab(Model& model, const std::vector<Point>& outline, double depth, const Material& material) {
  std::vector<Vec3> corners;
  corners.reserve(outline.size());
  for (const Point point : outline) corners.push_back({point.x, -sunk, point.y});
  model.prism(corners, {0, sunk + depth, 0}, material);
}

std::vector<Point> opening(Point size, bool arched) {
  const double half = size.x / 2;
  if (!arched) return {{-half, 0}, {half, 0}, {half, size.y}, {-half, size.y}};
  std::vector<Point> outline{{-half, 0}, {half, 0}};
  // The half circle is centred half a width below size.y, so the crown still ends at size.y: 6 by
  // 14 puts the centre at 11. The height must be at least half the width.
  for (int step = 0; step <= 10; ++step) outline.push_back(Point{0, size.y - half} + polar(pi * step / 10, half));
  return outline;
}

void window_box(Model& model, double width) {
  model.box({0, 2, -3.4}, {width + 2, 3, 2.6}, stuff::wood);
  const Color blooms[] = {0xe8485a, 0x5a9c3a, 0xffd75a, 0x5a9c3a};
  int count = 0;
  for (double x = -width / 2; x <= width / 2; x += 1.7) model.ball({x, 2.6, -0.2}, 1.4, {blooms[count++ % 4]});
}

}  // namespace

Walls walls_of(Vec3 base, Vec3 size) {
  // The block stands centred on `base`. Turned by -quarter, the second wall faces +x and its own x
  // runs towards -y, so its width is size.y.
  return {{base + Vec3{0, size.y / 2}, 0, size.x, size.z}, {base + Vec3{size.x / 2, 0}, -quarter, size.y, size.z}};
}

Wall wall_of_round(Vec3 base, double radius, double turn) {
  // A wall of turn 0 faces +y, hence the added quarter. Height stays 0 here, so set it before
  // passing the wall to `timber_frame`, which reads it.
  return {base + around(turn + quarter, radius), turn, radius};
}

void on_wall(Model& model, const Wall& wall, Point place, const std::function<void()>& build) {
  model.placed({wall.foot + around(wall.turn, place.x).raised(place.y), wall.turn}, build);
}

void arch(Model& model, const Wall& wall, Point place, Point size, double depth, const Material& material) {
  on_wall(model, wall, place, [&] { slab(model, opening(size, true), depth, material); });
}

void window(Model& model, const Wall& wall, Point place, const Window& style) {
  const Point size = style.size;
  on_wall(model, wall, place, [&] {
    slab(model, opening(size + Point{2.4, 1.2}, style.arched), 0.8, style.frame);
    // Covers the frame but for a rim of 1.2 at the sides and top. The glazing bars reach 1.1 out,
    // so they stay in front of the glass at 0.9.
    slab(model, opening(size, style.arched), 0.9, style.glass);
    model.box({0, 0, -1.3}, {size.x + 3.4, 3.6, 1.3}, style.frame);
    if (size.x > 4) {
      model.box({0, 0.6, 0}, {0.8, 1, size.y}, style.frame);
      model.box({0, 0.6, size.y * 0.52}, {size.x, 1, 0.7}, style.frame);
    }
    if (style.shutters.a > 0) {
      for (const double side : {-1, 1})
        model.box({side * (size.x / 2 + 2.6), 0.6, 0}, {3.2, 1.4, size.y}, {style.shutters});
    }
    if (style.flowers) window_box(model, size.x);
  });
}

void windows(Model& model, const Wall& wall, int count, double sill, const Window& style) {
  // Centres the windows in equal shares of the width: three on a wall 60 wide land at -20, 0 and
  // 20.
  for (int index = 0; index < count; ++index)
    window(model, wall, {wall.width * ((index + 0.5) / count - 0.5), sill}, style);
}

void door(Model& model, const Wall& wall, double along, const Door& style) {
  const Point size = style.size;
  arch(model, wall, {along, 0}, size + Point{4.4, 2.2}, 1.4, style.frame);
  arch(model, wall, {along, 0}, size + Point{1, 0.5}, 1.5, stuff::darkness);
  arch(model, wall, {along, 0}, size, 1.6, style.leaf);
  on_wall(model, wall, {along, 0}, [&] {
    for (const double share : {0.22, 0.6}) model.box({0, 1.5, size.y * share}, {size.x, 0.6, 1.1}, stuff::iron);
    model.ball({size.x * 0.28, 2, size.y * 0.42}, 0.9, stuff::gold);
    model.box({0, 2.5, 0}, {size.x + 5, 6, 1.6}, stuff::dressed);
  });
}

void gateway(Model& model, const Wall& wall, double along, Point size) {
  arch(model, wall, {along, 0}, size + Point{8, 4}, 1.6, masonry(stuff::dressed.color, 0.7));
  arch(model, wall, {along, 0}, size, 1.8, stuff::darkness);
  on_wall(model, wall, {along, 0}, [&] {
    const double half = size.x / 2, lower = size.y * 0.5;
    // Gives six bars, from -0.75 to 0.75 of the half width; the limit of 0.8 leaves room for
    // rounding in the steps. Their tops follow the arch's circle, and starting at half the height
    // leaves the way below open.
    for (double x = -half * 0.75; x < half * 0.8; x += half * 0.3) {
      model.beam({x, 2, lower}, {x, 2, size.y - half + std::sqrt(half * half - x * x)}, 0.9, stuff::wood);
    }
    for (const double z : {lower + 3, lower + 8})
      model.beam({-half * 0.88, 2, z}, {half * 0.88, 2, z}, 0.9, stuff::wood);
  });
}

void timber_frame(Model& model, const Wall& wall, int bays) {
  const double half = wall.width / 2, top = wall.height, bay = wall.width / bays;
  on_wall(model, wall, {}, [&] {
    const auto timber = [&](Point from, Point to, double thickness) {
      model.beam({from.x, -0.3, from.y}, {to.x, -0.3, to.y}, thickness, stuff::timber);
    };
    for (const double z : {1.0, top - 1}) timber({-half, z}, {half, z}, 2.4);
    for (int post = 0; post <= bays; ++post) timber({post * bay - half, 0}, {post * bay - half, top}, 2.3);
    // Braces go in every second bay, rising in the left half and falling in the right: of four
    // bays, bay 0 rises and bay 2 falls. `bays` must be above 0, as the width is divided by it.
    for (int index = 0; index < bays; index += 2) {
      const double left = index * bay - half;
      const bool rising = index < bays / 2;
      timber({left, rising ? 1 : top - 1}, {left + bay, rising ? top - 1 : 1}, 1.7);
    }
  });
}

void banner(Model& model, const Wall& wall, Point place, Point size, Color color) {
  const double half = size.x / 2;
  on_wall(model, wall, place, [&] {
    for (const double side : {-half, half}) {
      // Drawn as two halves because `face` needs a convex outline, which the notch would break.
      // The notch is half a width deep: 12 by 30 puts the tips at -30 and the notch at -24.
      model.face({{0, 2.2, 0}, {side, 1.6, 0}, {side, 1.6, -size.y}, {0, 2.2, half - size.y}}, mottled(color));
    }
    const double middle = -size.y * 0.38, reach = half * 0.6;
    model.face(
        {{0, 2.5, middle + reach * 1.3}, {reach, 2.5, middle}, {0, 2.5, middle - reach * 1.3}, {-reach, 2.5, middle}},
        stuff::gold);
    model.rod({-half - 1.5, 2, 0}, {half + 1.5, 2, 0}, 0.9, stuff::gold);
  });
}

void shield(Model& model, const Wall& wall, Point place, double size, Color color) {
  const auto heater = [](double r) {
    return std::vector<Point>{{-r, r},       {-r, -0.1 * r}, {-0.65 * r, -0.8 * r}, {0, -1.3 * r}, {0.65 * r, -0.8 * r},
                              {r, -0.1 * r}, {r, r}};
  };
  on_wall(model, wall, place, [&] {
    slab(model, heater(size / 2), 1.8, stuff::gold);
    slab(model, heater(size * 0.39), 2, {color});
    model.ball({0, 1.8, 0}, size * 0.16, stuff::gold);
  });
}

void awning(Model& model, const Wall& wall, Point place, Point size, const Material& material) {
  const double half = size.x / 2, drop = size.y * 0.4;
  on_wall(model, wall, place, [&] {
    model.prism({{-half, 0, 0}, {half, 0, 0}, {half, size.y, -drop}, {-half, size.y, -drop}}, {0, 0, -2}, material);
    for (const double x : {1.5 - half, half - 1.5}) {
      // -place.y is the level of the wall's foot. The post ends inside the cloth's thickness, so
      // no gap shows and nothing pokes through the top.
      model.beam({x, size.y - 1.5, -place.y}, {x, size.y - 1.5, -drop - 1}, 2, stuff::timber);
    }
  });
}

void lantern(Model& model, const Wall& wall, Point place) {
  on_wall(model, wall, place, [&] {
    model.beam({0, 0, 6}, {0, 4, 6}, 0.8, stuff::iron);
    model.box({0, 4, 0}, {2.8, 2.8, 3.8}, stuff::lamplight);
    model.lathe({0, 4, 3.8}, {{2.8, 0}, {0, 2.4}}, stuff::iron, 4);
  });
}

}  // namespace brisolt::art::iso
