/*
 * Builds trees, cacti and boulders from simple solids and spreads them over a plot. plant picks
 * the shape, height and colours for a species; copse sets a few plants in a ring, and forest fills
 * the cell with them. Variation comes from the plot's random source and seeds, so the order of the
 * draws affects the result.
 */
#include "art/world/growth.h"

namespace brisolt::art::world {
namespace {

using namespace iso;

void birch(Model& model, Vec3 foot, double height, Color leaves, int seed) {
  model.lathe(foot, {{2.6, 0}, {1.9, 6}, {1.2, 0.7 * height}}, stuff::linen, 10);
  // Each mark is a disc slightly thinner than the trunk and pushed 0.7 off its axis, so it shows
  // on one side only. Using the height as the angle scatters the marks round the stem.
  for (double z = 4; z < 0.4 * height; z += 6)
    model.cylinder(foot + around(z, 0.7).raised(z), 1.8, 1, stuff::timber, 9);
  for (int i = 0; i < 7; ++i) {
    const double up = i / 6.0;
    foliage(model, foot + around(i * 2.4 + seed, 0.11 * height * (1 - up)).raised(height * (0.48 + 0.42 * up)),
            height * (0.15 - 0.04 * up), leaves, seed + i);
  }
}

void cactus(Model& model, Vec3 foot, double height) {
  constexpr Material skin = planks(0x5c9c52, 0.35);
  const auto column = [&](Vec3 base, double radius, double tall) {
    model.lathe(
        base,
        {{0.7 * radius, -1}, {radius, 2}, {radius, tall - radius}, {0.7 * radius, tall - 0.3 * radius}, {0, tall}},
        skin, 12);
  };
  column(foot, 0.1 * height, height);
  for (const double side : {-1, 1}) {
    // The arms leave the trunk at 0.32 and 0.52 of the height, so they do not look mirrored.
    const Vec3 root = foot.raised(height * (0.42 + 0.1 * side));
    const Vec3 elbow = root + Vec3{side, -side, 0.1} * (0.17 * height);
    model.rod(root, elbow, 0.06 * height, skin);
    column(elbow.raised(-1), 0.07 * height, 0.34 * height);
  }
  model.ball(foot.raised(height), 1.8, mottled(0xf06a8a));
}

}  // namespace

void palm(Model& model, Vec3 foot, double height, int seed) {
  const Vec3 lean = around(seed, 0.22 * height);
  // The square keeps the trunk upright at the foot and bends it more towards the top. Each piece
  // below runs a tenth past its end to close the joints at the bend.
  const auto trunk = [&](double t) { return foot + (lean * (t * t)).raised(height * t); };
  for (int i = 0; i < 8; ++i)
    model.rod(trunk(i / 8.0), trunk((i + 1.1) / 8), 3.1 - 0.15 * i, mottled(i % 2 == 0 ? 0xa07848 : 0x86603a));
  for (int frond = 0; frond < 11; ++frond) {
    const double angle = frond * 2.4 + seed, lift = 0.25 + 0.06 * frond;
    const auto rib = [&](double t) {
      // An arc that rises and then droops. The first frond, with a lift of 0.25, ends 0.27 of the
      // height below the crown, while the last, with 0.85, ends level with it.
      return trunk(1) + around(angle, t).raised(t * (lift - 0.85 * t)) * (0.45 * height);
    };
    for (double t = 0.1; t < 1; t += 0.11) {
      for (const double side : {-1, 1}) {
        // The sine makes the leaflets longest near the middle of the rib.
        const Vec3 tip = rib(t + 0.16) + around(angle + side * quarter, 7 * std::sin(0.5 + 2.2 * t)).raised(-2.5);
        model.face({rib(t - 0.06), rib(t + 0.12), tip}, {frond % 2 == 0 ? 0x58a83cU : 0x3f8c3aU, Texture::leaves});
      }
    }
  }
}

void plant(Plot& plot, Species species, Vec3 foot, double size) {
  const double height = 74 * size * plot.random.between(0.86, 1.12);
  const int seed = plot.seed();
  const auto varied = [&](Color from, Color to) { return mix(from, to, plot.random.unit()); };
  switch (species) {
    case Species::oak: return tree(plot, foot, height, varied(0x46903a, 0x78ac38), seed);
    case Species::birch: return birch(plot, foot, height, varied(0x86b83e, 0xb0c444), seed);
    case Species::maple: return tree(plot, foot, height, varied(0xd0522a, 0xe08028), seed);
    case Species::golden: return tree(plot, foot, height, varied(0xe2a82c, 0xc8b034), seed);
    case Species::blossom: return tree(plot, foot, 0.8 * height, varied(0xee9cbc, 0xf6d2dc), seed);
    case Species::pine: return pine(plot, foot, 1.08 * height, varied(0x2c7050, 0x448a48), seed);
    case Species::palm: return palm(plot, foot, 0.85 * height, seed);
    case Species::cactus: return cactus(plot, foot, 0.55 * height);
  }
}

void copse(Plot& plot, const std::vector<Species>& mix, Vec3 center, int count) {
  const double turn = plot.random.between(0, tau);
  for (int i = 0; i < count; ++i) {
    // Each tree is smaller than the last: 1.05, 0.92, 0.79 and so on. The size nears 0 at the
    // ninth, so count must stay below that, and the mix must not be empty.
    plant(plot, mix[i % mix.size()], center + around(turn + i * tau / count, count > 1 ? 24 : 0), 1.05 - 0.13 * i);
  }
}

void forest(Plot& plot, const std::vector<Species>& mix) {
  std::vector<Vec3> feet;
  const double spacing = mix.front() == Species::pine ? 37 : 42;
  for (int attempt = 0; attempt < 400; ++attempt) {
    const Vec3 foot = plot.anywhere(0.9);
    // Places that stand too close are dropped, so 400 is a limit on attempts and not the number of
    // trees. The first species alone decides the spacing.
    const bool crowded = std::ranges::any_of(feet, [&](Vec3 other) { return (other - foot).length() < spacing; });
    if (!crowded && foot.length() < 1.2 * half_cell) feet.push_back(foot);
  }
  for (const Vec3 foot : feet) {
    plot.canvas.spot(Box::around(plot.view.to_canvas(foot), 150, 75), {0x1c4430, 0.22});
    // Trees shrink from 1.1 in the middle to about 0.84 at the outer limit of 1.2 half cells.
    plant(plot, plot.random.pick(mix), foot, 1.1 - 0.22 * foot.length() / half_cell);
  }
}

void boulders(Plot& plot, Vec3 foot, double size, const Material& stone) {
  rock(plot, foot, {size, 0.85 * size, size}, plot.seed(), stone);
  for (int i = 0; i < 3; ++i) {
    const double small = size * plot.random.between(0.25, 0.55);
    // The distance is less than the two radii together, so small stones press against the big one.
    // The angles cover 4 of the 6.28 radians and leave part of its foot bare.
    rock(plot, foot + around(plot.random.between(-1.2, 2.8), size + 0.6 * small), {small, small, 0.8 * small},
         plot.seed(), stone);
  }
}

}  // namespace brisolt::art::world
