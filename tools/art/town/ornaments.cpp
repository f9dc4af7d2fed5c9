/*
 * Builds the town's small furnishings and trimmings out of boxes, rods, lathed shapes and flat
 * faces. Each function adds to the model it is given and keeps no state of its own. Several pieces
 * are laid out in their own small coordinates, which `placed` then moves, turns and scales into
 * position; those that hang on a building go through `on_wall` instead, with y pointing out of the
 * wall.
 */
#include "art/town/ornaments.h"

#include "art/kit/random.h"

namespace brisolt::art::town {

using namespace iso;

void stall(Model& model, const Pose& pose, Color cloth, Color wares) {
  model.placed(pose, [&] {
    model.box({0, 8, 0}, {28, 10, 9}, stuff::boards);
    heap(model, {-7, 9, 9}, 5.5, {wares}, 1.7);
    heap(model, {7, 9, 9}, 5.5, {mix(wares, Color{0xf0d040}, 0.7)}, 1.7);
    for (const double x : {-14, 14}) {
      for (const double y : {-10, 8}) model.rod({x, y, 0}, {x, y, 27}, 0.9, stuff::timber);
    }
    constexpr int stripes = 7;
    constexpr double width = 33.0 / stripes;
    // An odd number of stripes puts `cloth` at both ends. Each stripe has two slopes from a ridge
    // at 34 down to 26, and a pointed tab that hangs on one side only, at y = 10.
    for (int stripe = 0; stripe < stripes; ++stripe) {
      const double left = (stripe - stripes / 2.0) * width, right = left + width;
      const Material dye = mottled(stripe % 2 == 0 ? cloth : stuff::linen.color);
      for (const double y : {-12, 10}) {
        model.face({{left, -2, 34}, {right, -2, 34}, {right, y, 26}, {left, y, 26}}, dye);
      }
      model.face(
          {{left, 10, 26}, {right, 10, 26}, {right, 10.3, 23.6}, {left + width / 2, 10.4, 22.2}, {left, 10.3, 23.6}},
          dye);
    }
  });
}

void fountain(Model& model, Vec3 foot, double radius) {
  constexpr Material spray = glowing(0xd8f3fb);
  // All measures below are for a radius of 20, so a fountain of 30 scales them by 1.5.
  model.placed({foot, 0, radius / 20}, [&] {
    model.lathe({}, {{21, 0}, {20, 4}, {21.5, 4.5}, {21.5, 6}, {17.5, 6}, {17.5, 3}}, stuff::dressed);
    model.cylinder({}, 18, 4, stuff::water);
    model.lathe({}, {{4.5, 4}, {2.2, 8}, {2.6, 12}, {10, 16}, {10, 17}, {8.5, 17}}, stuff::dressed);
    model.cylinder({0, 0, 16}, 9, 0.8, stuff::water);
    model.lathe({0, 0, 16}, {{2, 0}, {1.2, 6}, {4.6, 9}, {0, 9.4}}, stuff::dressed);
    model.lathe({0, 0, 25}, {{0.6, 0}, {1.3, 5}, {0, 7}}, spray, 9);
    for (int jet = 0; jet < 8; ++jet) {
      // A falling curve: by t = 1 the jet has moved out from 9.5 to 14 and down from 17 to 4, the
      // level of the water in the basin.
      const auto arc = [&](double t) { return around(jet * tau / 8 + 0.2, 9.5 + 4.5 * t).raised(17 - 13 * t * t); };
      for (int step = 0; step < 4; ++step)
        model.rod(arc(step / 4.0), arc((step + 1) / 4.0), 0.5, {spray.color, Texture::leaves});
      model.ball(arc(1), 1.6, {spray.color, Texture::leaves}, 0.4);
    }
  });
}

void bunting(Model& model, Vec3 from, Vec3 to) {
  const Color colors[] = {0xe8483c, 0xffd24a, 0x3f8fe0, 0xfaf4e4, 0x58b848};
  // Spans shorter than 6 get no flags and no cord, and `point`, which divides by this count, is
  // then never called. The cord sags 6.5 in the middle however long it is, as 26 * 0.5 * 0.5.
  const int flags = static_cast<int>((to - from).length() / 6);
  const auto point = [&](double index) {
    const double share = index / flags;
    return between(from, to, share).raised(-26 * share * (1 - share));
  };
  for (int index = 0; index < flags; ++index) {
    model.rod(point(index), point(index + 1), 0.25, {palette::ink, Texture::leaves});
    model.face({point(index + 0.05), point(index + 0.95), point(index + 0.5).raised(-6)},
               {colors[index % 5], Texture::leaves});
  }
}

void flower_bed(Model& model, Vec3 center, double radius, Color color) {
  Random random(static_cast<int>(center.x * 7 + center.y + 9999));
  model.cylinder(center, radius + 1.6, 1.8, stuff::dressed);
  model.ball(center.raised(1), radius, mottled(0x3f8434), 3 / radius);
  for (int bloom = 0; bloom < radius * radius * 0.6; ++bloom) {
    // The square root spreads the blooms evenly over the disc instead of crowding them at the
    // centre; steps of 2.4 radians, close to the golden angle, keep them from lining up.
    const Vec3 place = center + around(bloom * 2.4, radius * 0.92 * std::sqrt(random.unit()));
    model.ball(place.raised(random.between(3.5, 5)), 1.25, {color.lighter(random.between(0, 0.45)), Texture::leaves});
  }
}

void bench(Model& model, const Pose& pose) {
  model.placed(pose, [&] {
    model.box({0, 0, 4.5}, {18, 5, 1.4}, stuff::wood);
    for (const double x : {-7, 7}) model.box({x, 0, 0}, {1.6, 4.4, 4.5}, stuff::timber);
  });
}

void cross(Model& model, const Wall& wall, Point place, double size, const Material& material) {
  on_wall(model, wall, place, [&] {
    model.beam({-size / 2, 1.5, 0}, {size / 2, 1.5, 0}, size * 0.3, material);
    model.beam({0, 1.5, -size / 2}, {0, 1.5, size / 2}, size * 0.3, material);
  });
}

void disc(Model& model, const Wall& wall, Point place, double radius, double depth, const Material& material) {
  // Starts 1 behind the wall's face, so that no gap shows at the rim.
  on_wall(model, wall, place, [&] { model.rod({0, -1, 0}, {0, depth, 0}, radius, material); });
}

void robed_figure(Model& model, const Material& stone) {
  model.lathe({}, {{5.6, 0}, {4.2, 8}, {2.8, 16}, {3.8, 21}, {3.4, 23}, {1.2, 24.6}, {1.2, 26}}, stone, 14);
  for (int fold = 0; fold < 9; ++fold)
    model.rod(around(fold * 0.7, 5.2), around(fold * 0.7, 2.4).raised(15), 0.8, stone);
  model.ball({0, 0.2, 27.6}, 2.7, stone);
}

void mill_sails(Model& model, Vec3 hub, double phase) {
  for (int arm = 0; arm < 4; ++arm) {
    // `phase` counts in quarter turns, so with four arms 0 and 1 look alike, and 0.5 sets the
    // sails aslant.
    model.placed({hub, 0, 1, (arm + phase) * quarter}, [&] {
      model.beam({}, {0, 0, 39}, 1.9, stuff::timber);
      model.face({{1, 0, 9}, {11, 0, 9}, {14, 0, 36}, {1, 0, 37}}, glowing(0xfaf0d8));
      for (double z = 9; z < 38; z += 9) model.beam({0, 0.4, z}, {10.2 + z * 0.1, 0.4, z}, 0.7, stuff::wood);
    });
  }
  model.ball(hub + Vec3{0, 1, 0}, 3.2, stuff::iron);
}

}  // namespace brisolt::art::town
