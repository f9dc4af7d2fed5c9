/*
 * Describes the flat tiles of the world map in one table, where a row joins a name to an optional
 * function that dresses the plot. The table is walked once and each row goes to declare_terrain.
 * The dressing functions place things around the plot's origin, some at fixed spots and some at
 * spots drawn from the plot's own random source, so an extra draw changes what follows it on the
 * same plot.
 */
#include "art/world/ground.h"
#include "art/world/growth.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace world;

constexpr Color kEarth{0xb8985e, 0.8};

void blooming(Plot& plot, Color petals, int count) {
  // Snow leaves the plot without flowers and also without the green stains under them.
  if (plot.view.snow > 0) return;
  for (const double radius : {40, 26, 18}) {
    const Vec3 center = plot.anywhere(0.6);
    stain(plot, center, radius, {0x4a8c38, 0.3});
    // The number follows the radius, not the area, so the smaller patches are denser. A count of
    // 30 gives 30, 19 and 13 flowers, as the cast drops the fraction.
    flowers(plot, center, radius, static_cast<int>(count * radius / 40), petals);
  }
}

void tall_grass(Plot& plot) {
  for (int patch = 0; patch < 3; ++patch) {
    const Vec3 center = plot.anywhere(0.55);
    stain(plot, center, 36, {0xb8c452, 0.4});
    // Six of the sixteen tufts, those with an index divisible by 3, take the dry yellow and the
    // rest the green.
    for (int i = 0; i < 16; ++i)
      tuft(plot, plot.near(center, 34), plot.random.between(9, 15), i % 3 == 0 ? 0xb8b84c : 0x7cac3c);
  }
}

void bushes(Plot& plot) {
  bush(plot, {-4, -70}, 13, 0xe85a5a, 1);
  bush(plot, {12, -82}, 9, {}, 2);
  bush(plot, {-8, 72}, 11, {}, 3);
}

void stones(Plot& plot) {
  stain(plot, {70, 4}, 22, kEarth.alpha(0.6));
  boulders(plot, {70, 4}, 10);
  boulders(plot, {-62, -6}, 6);
}

void bare_earth(Plot& plot) {
  stain(plot, {-6, 4}, 46, kEarth);
  stain(plot, {40, -36}, 22, kEarth);
  for (int i = 0; i < 7; ++i) rock(plot, plot.near({}, 50), Vec3{3, 3, 2} * plot.random.between(0.7, 1.5), i);
  for (int i = 0; i < 8; ++i) tuft(plot, around(i * 0.9, 42), 9, 0x8cac40);
}

// The size is at once the height of the stem and the radius of the cap, which adds 0.7 of it on
// top: a toadstool of size 4 stands 6.8 high.
void toadstool(Plot& plot, Vec3 foot, double size) {
  plot.cylinder(foot, 0.35 * size, size, stuff::linen, 9);
  plot.lathe(foot.raised(size), {{size, 0}, {0.75 * size, 0.45 * size}, {0, 0.7 * size}}, mottled(0xdc3c2c), 12);
}

void stump(Plot& plot, Vec3 foot) {
  plot.lathe(foot, {{8, 0}, {5.6, 2.5}, {5.2, 7}}, planks(0x76502f, 0.5), 12);
  // The pale cut face starts 0.2 below the trunk's top at 7 and ends 0.3 above it, so no gap opens
  // between them. Its radius of 5 against 5.2 leaves a thin rim of bark.
  plot.cylinder(foot.raised(6.8), 5, 0.5, mottled(0xe2be82), 12);
}

void fallen_tree(Plot& plot) {
  plot.rod({-26, -2, 4}, {24, 8, 3}, 4.6, stuff::timber);
  plot.rod({6, 4, 5}, {14, -6, 13}, 1.6, stuff::timber);
  stump(plot, {-38, -6});
  bush(plot, {-20, -14}, 8, {}, 4);
  flowers(plot, {6, 20}, 16, 8, 0x8ab4f8);
}

void clearing(Plot& plot) {
  stump(plot, {4, -64});
  stump(plot, {-66, 8});
  for (int i = 0; i < 5; ++i) toadstool(plot, plot.near({10, -44}, 16), plot.random.between(2.6, 4.2));
}

void standing_stones(Plot& plot) {
  stain(plot, {}, 58, {0xc4c070, 0.5});
  for (int i = 0; i < 7; ++i) {
    // The turn equals the stone's angle on the circle, so each one has the same side towards the
    // middle before its random lean.
    plot.placed({.at = around(i * tau / 7, 48), .turn = i * tau / 7, .lean = plot.random.spread(0.1)}, [&] {
      rock(plot, {}, {7, 10, plot.random.between(24, 40)}, i);
    });
  }
  rock(plot, {}, {16, 12, 8}, 9);
}

void ruined_tower(Plot& plot) {
  constexpr int stones = 14;
  stain(plot, {}, 52, kEarth);
  for (int i = 0; i < stones; ++i) {
    // The wall is lowest, about 8, near angle 0.3 and rises to about 60 on the opposite side,
    // before the random part. Fourteen blocks share a circle some 176 long, about 12.6 each, so
    // blocks 14 wide overlap and leave no gaps.
    const double angle = i * tau / stones, height = 34 - 26 * std::cos(angle - 0.3) + plot.random.spread(6);
    plot.placed({around(angle, 28), angle}, [&] { plot.box({}, {7, 14, height}, stuff::pale_stone); });
  }
  boulders(plot, {42, 10}, 8);
  boulders(plot, {14, 44}, 6);
  bush(plot, {-18, 30}, 11, {}, 5);
  plant(plot, Species::birch, {-30, 50}, 0.9);
}

void wheat_field(Plot& plot) {
  plot.yard(mottled(0xa8803e), {128, 112}, {-8, -14}, 10);
  // Nine rows of 27 tufts run from -62 to 34 in y and from -66 to 51 in x. The yard spans -72 to
  // 56 by -70 to 42, so a change to either loop has to be checked against its edges.
  for (double y = -62; y < 40; y += 12) {
    for (double x = -66; x < 52; x += 4.5)
      tuft(plot, {x, y + plot.random.spread(1.5)}, plot.random.between(9, 12), 0xecc450);
  }
  fence(plot, {{-76, 50}, {-30, 50}, {16, 50}});
  fence(plot, {{64, -74}, {64, -30}, {64, 14}});
  haystack(plot, {58, 54}, 13);
  haystack(plot, {34, 72}, 9);
}

}  // namespace

void declare_world_meadows(Catalogue& catalogue) {
  // A dressing takes the plot alone, so the lambdas supply the colour and count that blooming also
  // needs. Rows that name no dressing leave that field at its default.
  const Terrain tiles[]{
      {.name = "_G1", .winters = {"ny1", "ny2"}},
      {.name = "_G2", .dress = [](Plot& plot) { blooming(plot, palette::white, 16); }, .winters = {"ny"}},
      {.name = "_G3", .dress = bushes, .winters = {"ny"}},
      {.name = "_G5", .dress = stones, .winters = {"ny"}},
      {.name = "_G9"},
      {.name = "_G10"},
      {.name = "_GL01", .dress = tall_grass, .winters = {"ny"}},
      {.name = "_GL02", .dress = [](Plot& plot) { blooming(plot, 0xe43c2c, 30); }, .winters = {"ny"}},
      {.name = "_GL03", .dress = [](Plot& plot) { blooming(plot, 0xa874dc, 40); }, .winters = {"ny"}},
      {.name = "_GL04", .dress = bare_earth, .winters = {"ny"}},
      {.name = "_GL12", .dress = fallen_tree, .winters = {"ny"}},
      {.name = "_GL13", .dress = [](Plot& plot) { blooming(plot, 0xffdc3c, 30); }, .winters = {"ny"}},
      {.name = "_GL14", .dress = clearing, .winters = {"ny"}},
      {.name = "_P1", .dress = standing_stones},
      {"_P4", Relief::trees, ruined_tower},
      {.name = "_P2", .dress = wheat_field},
      {.name = "_P3", .dress = [](Plot& plot) { boulders(plot, right_place, 24); }},
  };
  for (const Terrain& tile : tiles) declare_terrain(catalogue, tile);
}

}  // namespace brisolt::art
