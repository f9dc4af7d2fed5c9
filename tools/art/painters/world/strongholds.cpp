/*
 * Builds four map objects out of simple solids: a walled fort, a lone tower, a ruined colonnade
 * and a cave mouth. A painter function receives a Site and adds shapes to it from the ground
 * upwards, so the heights in later calls rest on the sizes given in earlier ones. The catalogue
 * function at the end only pairs the painters with names and measurements.
 */
#include "art/world/castle.h"
#include "art/world/map_object.h"
#include "art/world/massif.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace world;
using town::Site;

constexpr Material kGranite = masonry(0xa8a4a4, 1.15);
constexpr Material kOldStone = masonry(0xd4ccb0);

/// A castle inside a second, lower ring of walls.
void fort(Site& site) {
  constexpr int corners = 10;
  constexpr double radius = 156;
  site.round_yard(stuff::earth, radius + 22);
  site.round_yard(stuff::paving, radius);
  // The half step puts a wall, not a tower, at the angle `quarter`. Ten corners are 36 degrees
  // apart, so corner(0) lies 18 degrees past it and corner(-1) 18 degrees before it. The index
  // needs no wrapping: corner(10) falls on corner(0) and closes the ring.
  const auto corner = [](int index) { return around(quarter + (index + 0.5) * tau / corners, radius); };
  for (int i = 0; i < corners; ++i) {
    curtain_wall(site, corner(i), corner(i + 1), 24, 11, kGranite);
    round_tower(site, {corner(i), 15, 40, kGranite});
    if (i % 2 == 0) flag(site, corner(i).raised(70), 40, town::royal_red);
  }
  // The gatehouse straddles the middle of the wall between corner 9, reached here as -1, and
  // corner 0.
  const Vec3 gate = between(corner(-1), corner(0), 0.5);
  gateway(site, block(site, gate, {44, 22, 38}, kGranite).left, 0, {22, 27});
  // The 38 and the {44, 22} repeat the height and footprint of the gate block above, so they have
  // to change together.
  crenellated_top(site, gate.raised(38), {44, 22}, kGranite);
  Castle citadel = castle_of_level(28);
  citadel.wall_height = 42;
  citadel.keep_height = 108;
  citadel.stone = kGranite;
  citadel.roof = tiles(0xb02c30);
  build_castle(site, citadel);
}

void watchtower(Site& site) {
  site.round_yard(stuff::earth, 46);
  site.lathe({}, {{33, 0}, {26, 20}}, kGranite);
  round_tower(site, {{}, 25, 78, kGranite, tiles(0xb02c30), 40, true});
  // The door is set at 32, near the skirt's foot radius of 33, since at the tower's own 25 the
  // skirt would bury it. The banner hangs at 70, far above the skirt's top at 20, and so uses 25.
  door(site, wall_of_round({}, 32, -0.2), 0);
  banner(site, wall_of_round({}, 25), {0, 70}, {14, 32}, town::royal_red);
  bush(site, {34, -8}, 8);
  rock(site, {26, 26}, {8, 7, 7});
}

void broken_column(Site& site, Vec3 foot, double height, int seed) {
  site.box(foot, {15, 15, 4}, stuff::dressed);
  // The shaft starts at the foot, not on top of the base, so `height` includes the base's 4. The
  // rock on top hides the flat end.
  site.cylinder(foot, 5.6, height, planks(0xe0d8c0, 0.45));
  rock(site, foot.raised(height), {5.5, 5.5, 5}, seed, stuff::dressed);
}

void ruin(Site& site) {
  site.yard(stuff::earth, {190, 170}, {}, 50);
  site.box({}, {140, 116, 6}, kOldStone);
  site.box({0, 0, 6}, {124, 100, 6}, stuff::paving);
  // The heights stack up: the two slabs end at 6 + 6 = 12, where the columns stand; 12 + 66 = 78
  // is the underside of the beams, and 78 + 9 = 87 is where the gable begins.
  for (const Vec3 foot : {Vec3{-50, -38, 12}, {-17, -38, 12}, {17, -38, 12}, {-50, 0, 12}, {-50, 38, 12}})
    column(site, foot, 6, 66);
  site.box({-17, -38, 78}, {86, 16, 9}, kOldStone);
  site.box({-50, 4, 78}, {16, 84, 9}, kOldStone);
  site.prism({{-60, -44, 87}, {2, -44, 87}, {-6, -44, 106}, {-18, -44, 108}}, {0, 12, 0}, kOldStone);
  // One counter runs through the stumps (1 to 4), the rocks (5 to 7) and the bushes (8 to 12), so
  // no two of them share a seed.
  int seed = 0;
  // Here z is the height of the stump, not its position; they stand on the floor at 12.
  for (const Vec3 stump : {Vec3{50, -38, 44}, {50, 0, 16}, {50, 38, 26}, {-17, 38, 34}})
    broken_column(site, {stump.x, stump.y, 12}, stump.z, ++seed);
  site.rod({4, 70, 6}, {44, 78, 6}, 6, stuff::dressed);
  site.lathe({0, 0, 12}, {{17, 0}, {15, 5}, {9, 7}, {9, 14}, {13, 17}, {0, 17}}, stuff::dressed);
  site.lathe({0, 0, 32}, {{0, 0}, {9, 12}, {0, 34}}, metal(0x48e4e0), 6);
  for (const Vec3 foot : {Vec3{80, 20}, {78, -30}, {-30, 68}}) rock(site, foot, {9, 7, 7}, ++seed, stuff::dressed);
  // The two bushes at 84 grow out of the beams, whose top is at 87.
  for (const Vec3 foot : {Vec3{-56, 62}, {72, 52}, {-50, 34, 84}, {14, -38, 84}, {74, -54}})
    bush(site, foot, 10, {}, ++seed);
  tree(site, {30, -76}, 84);
}

/// A cave in a black crag, with tusks at its mouth.
void lair(Site& site) {
  constexpr Material basalt{0x6c6470, Texture::rock};
  site.round_yard(mottled(0x8c7454), 92);
  massif(site, {.peaks = {{{-22, -22}, 96, 112}, {{-44, 30}, 46, 70}, {{30, -46}, 46, 78}},
                .stone = basalt.color,
                .turf_line = 0,
                .seed = 4});
  // Inside this call the coordinates are relative to the cave mouth, which keeps the mouth, eyes,
  // braziers and tusks together if it is moved.
  site.placed({{24, 24}, to_viewer}, [&] {
    const Wall mouth{.foot = {0, 14}};
    rock(site, {0, -14}, {46, 28, 66}, 3, basalt);
    arch(site, mouth, {0, 0}, {38, 42}, 2, stuff::darkness);
    for (int i = 0; i <= 8; ++i) {
      // Nine stones follow a half circle from angle 0 to pi. The factor 1.65 stretches it upwards:
      // the middle stone, i = 4, sits at 1.65 * 25 = 41.25, level with the top of the opening of
      // 42.
      const Point round = polar(i * pi / 8, 25);
      rock(site, {round.x, 13, 1.65 * round.y}, {9, 10, 13}, i, basalt);
    }
    for (const double side : {-1, 1}) {
      site.ball({6.5 * side, 17, 24}, 2.6, glowing(0xff4020), 0.6);
      brazier(site, {24 * side, 44});
      for (int i = 0; i < 8; ++i) {
        // The tusk swings out from 40 to about 54 near t = 3.5 and then bends back in, ending near
        // 33. Multiplying by `side` mirrors it.
        const auto curve = [&](double t) { return Vec3{side * (40 + 14 * std::sin(t * 0.45)), 26, 6.5 * t}; };
        // Each piece runs 0.15 past the start of the next, which closes the joints. The thickness
        // falls from 4.6 to 0.96 at i = 7; from i = 9 on it would be negative.
        site.rod(curve(i), curve(i + 1.15), 4.6 - 0.52 * i, stuff::linen);
      }
    }
  });
  heap(site, {14, 82}, 10, stuff::linen);
  heap(site, {80, 8}, 11, stuff::gold);
}

}  // namespace

void declare_world_strongholds(Catalogue& catalogue) {
  // The map enlarges the fort by 1.2 and lifts it half a cell; its towers stand two and a half cells away.
  declare_map_object(catalogue, {"castles/fort", {640, 500}, 102, 1.1}, fort);
  declare_map_object(catalogue, {"castles/35", {220, 260}, 48, 1}, watchtower);
  // The ruin's name hangs 135 map pixels below its point, and the lair's 98.
  declare_map_object(catalogue, {"castles/30", {400, 300}, 22, 1}, ruin);
  declare_map_object(catalogue, {"lair/kind1", {340, 320}, 18, 1}, lair);
}

}  // namespace brisolt::art
