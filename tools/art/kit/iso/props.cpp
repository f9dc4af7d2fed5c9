/*
 * Builds small scene objects out of a model's primitives: lathed outlines, boxes, beams, rods,
 * balls and faces. The functions share no state; what they make goes straight into the model they
 * are given. Larger props are put together from smaller ones, so a change to `heap` or `wheel`
 * also shows in `cart`, and one to `flag` in `tent`. Those that take a pose build around their own
 * origin inside `model.placed`, while most others add their offsets to a point such as `foot`.
 */
#include "art/kit/iso/props.h"

#include "art/kit/iso/roofs.h"
#include "art/kit/random.h"

namespace brisolt::art::iso {

void barrel(Model& model, Vec3 foot, double height) {
  // The outline is drawn for a height of 11 and scaled as a whole, so height 22 also doubles the
  // belly radius from 4.5 to 9.
  model.placed({foot, 0, height / 11}, [&] {
    model.lathe({}, {{3.6, 0}, {4.5, 3.5}, {4.5, 7.5}, {3.6, 11}, {3, 11}, {3, 10.3}, {0, 10.3}},
                planks(0xb57c42, 0.55), 14);
    // Hoops of radius 4.6 clear the staves, whose widest radius is 4.5.
    for (const double z : {2.2, 7.8}) model.lathe({}, {{4.6, z}, {4.6, z + 1}}, stuff::iron, 14);
  });
}

void crate(Model& model, Vec3 foot, double side) {
  model.box(foot, {side, side, side}, planks(0xcf9d58, 0.6));
  for (const double z : {0.0, side - 1.5}) model.box(foot.raised(z), {side + 0.8, side + 0.8, 1.3}, stuff::wood);
  const double half = side / 2;
  // Only the +y and +x faces get a diagonal brace.
  model.beam(foot + Vec3{-half, half, 1}, foot + Vec3{half, half, side - 1}, 1.2, stuff::wood);
  model.beam(foot + Vec3{half, half, 1}, foot + Vec3{half, -half, side - 1}, 1.2, stuff::wood);
}

void sack(Model& model, Vec3 foot, Color color) {
  model.lathe(foot, {{3, 0}, {4.2, 2}, {4.2, 4.4}, {3, 6.8}, {1, 8}, {2, 9.8}, {0, 9.4}}, mottled(color), 12);
}

void stores(Model& model, Vec3 foot) {
  crate(model, foot + Vec3{-4, -4}, 10);
  // Stands on the first crate, so its lift of 10 must match that crate's side.
  crate(model, foot + Vec3{-4, -4, 10}, 7);
  barrel(model, foot + Vec3{7, -2});
  sack(model, foot + Vec3{-1, 6});
}

void log_pile(Model& model, const Pose& pose, int bottom_row) {
  model.placed(pose, [&] {
    // Stops before a row of one log: a bottom row of 4 carries rows of 3 and 2, and a bottom row
    // of 1 gives no logs.
    for (int row = 0; row < bottom_row - 1; ++row) {
      for (int log = 0; log < bottom_row - row; ++log) {
        // The spacing of 5.2 is twice the log radius and every row is centred, so logs lie in the
        // hollows below: y is -7.8, -2.6, 2.6, 7.8 in a row of 4 and -5.2, 0, 5.2 in the next.
        const Vec3 middle{1.0 * ((log + row) % 2), (log - (bottom_row - row - 1) / 2.0) * 5.2, 2.6 + row * 4.4};
        model.rod(middle - Vec3{12}, middle + Vec3{12}, 2.6, mottled(0x855a34));
        // A thinner, slightly longer core shows as pale cut wood inside a ring of bark.
        model.rod(middle - Vec3{12.2}, middle + Vec3{12.2}, 2, mottled(0xf2cf8e));
      }
    }
  });
}

void heap(Model& model, Vec3 foot, double radius, const Material& material, double lump) {
  Random random(5);
  const int count = static_cast<int>(2 * radius * radius / (lump * lump));
  for (int index = 0; index < count; ++index) {
    // The square root keeps the lumps evenly spread over the disc while the angle winds on by
    // about the golden angle. Radius 6 with lump 2.2 gives 14 lumps.
    const double out = std::sqrt(1.0 * index / count);
    Material tinted = material;
    tinted.color = material.color.darker(random.between(0, 0.2));
    model.ball(foot + around(index * 2.4, out * (radius - lump)).raised((1 - out) * radius * 0.7 + lump * 0.5),
               lump * random.between(0.8, 1.15), tinted);
  }
}

void haystack(Model& model, Vec3 foot, double radius) {
  const double r = radius;
  model.lathe(foot, {{r * 0.92, 0}, {r, r * 0.4}, {r * 0.85, r * 0.95}, {r * 0.48, r * 1.45}, {0, r * 1.7}},
              {0xeac55c, Texture::thatch, 0.7}, 16);
  model.rod(foot, foot.raised(r * 2.1), 0.7, stuff::timber);
}

void fence(Model& model, const std::vector<Vec3>& points, const Material& wood) {
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec3 from = points[index - 1], to = points[index];
    // Bays are at least 14 long, but a shorter span still gets one: 40 units give 2 bays of 20
    // with 3 posts.
    const int bays = std::max(1, static_cast<int>((to - from).length() / 14));
    for (int post = 0; post <= bays; ++post)
      model.box(between(from, to, 1.0 * post / bays), {2.1, 2.1, 11.0 + post % 2}, wood);
    for (const double z : {4.0, 8.6}) model.beam(from.raised(z), to.raised(z), 1.4, wood);
  }
}

void wheel(Model& model, Vec3 hub, double radius, const Material& material) {
  constexpr int segments = 16;
  const auto rim = [&](int index) {
    return hub + Vec3{std::cos(tau * index / segments), 0, std::sin(tau * index / segments)} * (radius * 0.9);
  };
  for (int index = 0; index < segments; ++index) {
    // The last `rim(index + 1)` is a full turn on from `rim(0)`, which closes the wheel.
    model.beam(rim(index), rim(index + 1), 1 + radius * 0.12, material);
    if (index % 2 == 0) model.beam(hub, rim(index), 0.5 + radius * 0.06, material);
  }
  model.rod(hub - Vec3{0, 1.6}, hub + Vec3{0, 1.6}, radius * 0.2, stuff::iron);
}

void cart(Model& model, const Pose& pose, const Material& load) {
  model.placed(pose, [&] {
    model.box({0, 0, 6}, {20, 12, 6}, stuff::boards);
    for (const double x : {-4, 4}) heap(model, {x, 0, 11.5}, 6, load, 2.2);
    for (const double side : {-1, 1}) {
      wheel(model, {-1, side * 7.2, 6}, 6);
      model.beam({8, side * 4.5, 7}, {23, side * 4.5, 1}, 1.3, stuff::timber);
    }
  });
}

void flagpole(Model& model, Vec3 top, double from) {
  model.rod({top.x, top.y, from}, top, 0.7, stuff::timber);
  model.ball(top, 1.4, stuff::gold);
}

void flag(Model& model, Vec3 top, double from, Color color, double length) {
  flagpole(model, top, from);
  constexpr int folds = 8;
  const auto edge = [&](int fold, double side) {
    // The wave is zero at fold 0, so the cloth stays attached to the pole. With length 16 the
    // pennant narrows from about 7 high there to about 1 at the tip.
    const double out = 1.0 * fold / folds, wave = std::sin(out * 7) * length * 0.07;
    return top +
           Vec3{out * length * 0.7 + wave, wave - out * length * 0.7, length * (side * 0.22 * (1 - out * 0.85) - 0.3)};
  };
  for (int fold = 0; fold < folds; ++fold)
    model.face({edge(fold, 1), edge(fold + 1, 1), edge(fold + 1, -1), edge(fold, -1)}, {color.lighter(0.1)});
}

void tent(Model& model, Vec3 foot, double radius, Color color) {
  const double wall = radius * 0.9;
  const Material cloth = striped(color, stuff::linen.color, radius * 0.85 * tau / 16 / 5.5);
  model.lathe(foot, {{radius, 0}, {radius * 0.92, wall}}, cloth);
  model.lathe(foot.raised(wall), {{radius * 1.02, -2.5}, {radius * 1.02, 0}}, {color});
  model.lathe(foot.raised(wall), {{radius, 0}, {radius * 0.4, radius * 0.42}, {0, radius * 0.95}}, cloth);
  model.placed({foot, -0.4}, [&] {
    model.face({{-radius * 0.3, radius + 0.3, 0}, {radius * 0.3, radius + 0.3, 0}, {0, radius * 0.96, wall - 2}},
               stuff::darkness);
  });
  // `flag` takes the pole's lower end as a height in the model, not above `foot`, hence `foot.z`.
  flag(model, foot.raised(wall + radius * 1.4), foot.z + wall, color, radius * 0.55);
}

void well(Model& model, Vec3 foot) {
  model.lathe(foot, {{8.5, 0}, {8.5, 8}, {6, 8}, {6, 3}}, masonry(stuff::stone.color, 0.6));
  // Fills the shaft to height 5, above the lower end of the inner wall at 3, so no gap shows.
  model.cylinder(foot, 6, 5, stuff::water);
  for (const double x : {-7.4, 7.4}) model.beam(foot + Vec3{x, 0, 8}, foot + Vec3{x, 0, 23}, 1.8, stuff::timber);
  model.rod(foot + Vec3{-9, 0, 16}, foot + Vec3{9, 0, 16}, 1.3, stuff::wood);
  gabled_roof(model, foot.raised(22), {15, 10}, {tiles(stuff::red_tiles.color, 0.7), 6, Axis::x, 2.5}, stuff::wood);
}

void street_lamp(Model& model, Vec3 foot) {
  model.lathe(foot, {{2.4, 0}, {2, 3}, {0.9, 5}, {0.8, 27}, {2.2, 28}}, stuff::iron, 10);
  model.lathe(foot.raised(28), {{2.4, 0}, {3.4, 5.5}}, stuff::lamplight, 4);
  model.lathe(foot.raised(33.5), {{4.4, 0}, {0, 4}}, stuff::iron, 4);
}

void brazier(Model& model, Vec3 foot) {
  model.lathe(foot, {{3, 0}, {1, 2}, {1, 8}, {4.4, 11.5}, {0, 11.5}}, stuff::iron, 12);
  model.lathe(foot.raised(11.5), {{3, 0}, {3.2, 2}, {0, 8.5}}, stuff::embers, 10);
  model.lathe(foot + Vec3{1.5, 1.5, 12.5}, {{1.8, 0}, {0, 5}}, stuff::lamplight, 10);
}

void weapon_rack(Model& model, const Pose& pose) {
  model.placed(pose, [&] {
    for (const double x : {-10, 10}) model.beam({x, 0, 0}, {x, 0, 16}, 1.8, stuff::timber);
    model.beam({-11, 0, 14}, {11, 0, 14}, 1.6, stuff::timber);
    for (const double x : {-6.6, -2.2, 2.2, 6.6}) {
      model.rod({x, 4, 0}, {x, -0.6, 23}, 0.6, stuff::wood);
      model.lathe({x, -0.6, 22}, {{0, 0}, {1.5, 2}, {0, 7}}, stuff::steel, 9);
    }
  });
}

void crane(Model& model, const Pose& pose, double height) {
  model.placed(pose, [&] {
    // The three points lie on one line, with a slope of about 0.476 on both sides of the mast.
    // Moving one alone would take the jib off the mast head.
    const Vec3 head{0, 0, height * 0.8}, tip{height * 0.42, 0, height}, tail{-height * 0.16, 0, height * 0.724};
    model.beam({}, head.raised(3), 3.6, stuff::wood);
    for (int leg = 0; leg < 4; ++leg) model.beam(around(leg * quarter, 11), {0, 0, 20}, 2.2, stuff::timber);
    model.beam(tail, tip, 2.8, stuff::wood);
    model.beam({0, 0, height * 0.55}, between(head, tip, 0.55), 2, stuff::timber);
    model.rod(tail, {-4, 0, 14}, 0.4, stuff::linen);
    model.rod(tip, tip.raised(-height * 0.3), 0.4, stuff::linen);
    // A box is placed by its bottom, so it drops by its own height of 7 to hang from the rope's
    // end: at height 60 the rope ends at 42 and the block spans 35 to 42.
    model.box(tip.raised(-height * 0.3 - 7), {10, 8, 7}, stuff::dressed);
    wheel(model, {0, 4, 15}, 7, stuff::wood);
  });
}

}  // namespace brisolt::art::iso
