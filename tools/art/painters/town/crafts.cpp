/*
 * Models four town workshops out of boxes, lathes, beams and ready-made parts, and registers their
 * builders under string keys. A builder lays the yard, hangs doors and windows on the walls that
 * `house` returns, and sets the props of the trade around them by hand-chosen coordinates.
 * Chimneys, moulds and the guild's flag take their places from `artwork` instead, so moving them
 * there moves what is built on them here.
 */
#include "art/town/ornaments.h"
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

constexpr Material coal = metal(0x3a3840);

// The four arches share one foot point and shrink while their fifth argument grows from 1.6 to 2,
// which keeps the layers out of one plane. For a size of 15 by 21 the brick surround is 21 by 24.
void hearth_mouth(Model& model, const Wall& wall, Point place, Point size) {
  arch(model, wall, place, size + Point{6, 3}, 1.6, stuff::brick);
  arch(model, wall, place, size, 1.8, glowing(0xd8481c));
  arch(model, wall, place, size * 0.78, 1.9, stuff::embers);
  arch(model, wall, place, size * 0.5, 2, glowing(0xffe27a));
}

// Stacks rows of 3, 2 and 1 bars. The half step per row centres a row on the one below: y offsets
// are -5.4, 0 and 5.4, then -2.7 and 2.7, then 0.
void ingots(Model& model, Vec3 foot, const Material& material) {
  for (int row = 0; row < 3; ++row) {
    for (int bar = 0; bar < 3 - row; ++bar)
      model.box(foot + Vec3{0, (bar + row * 0.5 - 1) * 5.4, row * 3.0}, {12, 4.2, 3}, material);
  }
}

void foundry(Site& site) {
  site.yard(mottled(0x94836c));
  const Walls shop = house(site, {{-36, -12, 0}, {48, 92, 38}, stuff::dark_stone, 0, {}, {stuff::slates, 26, Axis::y}});
  door(site, shop.left, 0, {.size = {17, 25}});
  windows(site, shop.right, 4, 16, {.arched = true, .frame = stuff::brick, .glass = stuff::embers});
  chimney(site, at(artwork::foundry_chimneys[1]), 40, 12, stuff::brick);

  const Vec3 furnace = below(artwork::foundry_chimneys[0]);
  const double top = artwork::foundry_chimneys[0].z;
  site.cylinder(furnace, 29, 30, stuff::dark_stone);
  // Profile points are radius and height. After 92 the outline goes on to `top`, so the chimney's
  // point in `artwork` must lie above 92 or the shaft would fold back down.
  site.lathe(furnace, {{27, 30}, {26, 42}, {21, 60}, {13, 78}, {10, 92}, {9, top}, {6.5, top}}, stuff::brick);
  // The band radii are set by hand just outside the brick: at height 59 the shaft's radius is
  // about 21.3 and the band's 21.6. A new furnace profile needs new bands, or they sink into it.
  for (const Ring band : {Ring{27, 40}, {21.6, 59}, {10.8, 92}, {10.8, top - 4}}) {
    site.lathe(furnace.raised(band.z), {{band.radius + 0.5, 0}, {band.radius, 3}, {band.radius - 3, 3}}, stuff::iron);
  }
  site.cylinder(furnace.raised(top - 2), 7, 1, stuff::embers);
  hearth_mouth(site, wall_of_round(furnace, 29, -0.25), {0, 3}, {15, 21});

  const Vec3 tap = furnace + Vec3{7, 29, 3};
  for (const ScenePoint mould : artwork::foundry_moulds) {
    site.beam(tap, below(mould).raised(1.5), 6, stuff::dark_stone);
    site.beam(tap.raised(2), below(mould).raised(3.5), 2.8, stuff::embers);
    site.lathe(below(mould), {{7, 0}, {9, 6.5}, {7, 6.5}}, stuff::iron);
    site.cylinder(below(mould), 7, 6, glowing(0xffb838));
  }
  heap(site, {-2, 50, 0}, 13, coal);
  ingots(site, {54, 52, 0}, stuff::steel);
  cart(site, {{-40, 54, 0}, 0, 0.9}, metal(0xb87848));
}

void dye_vat(Model& model, Vec3 foot, Color dye) {
  model.lathe(foot, {{6.5, 0}, {7.5, 8}, {6.2, 8}}, planks(0xb57c42, 0.6), 16);
  // The dye ends 0.8 below the rim. Its radius of 6.3 lies between the rim's inner 6.2 and the
  // foot's 6.5, so it fills the opening without piercing the staves.
  model.cylinder(foot, 6.3, 7.2, metal(dye));
}

void weaving_workshop(Site& site) {
  // The cloths read indexes 0 to 3 and the bolts 1 to 3, so the palette needs at least four
  // entries.
  const Color dyes[] = {0xd8384a, 0x3a80d8, 0xf6c63a, 0x9a50c8};
  constexpr Material roofing = tiles(0x8a56a8);
  site.yard(mottled(0xc8ae7a));
  const Walls shop = house(
      site, {{-6, -24, 0}, {92, 48, 34}, stuff::pale_stone, 28, stuff::plaster, {roofing, 34}, {.size = {9, 12}}});
  door(site, shop.left, -26);
  window(site, shop.left, {0, 13}, {.size = {10, 11}, .shutters = dyes[1], .flowers = true});
  awning(site, shop.left, {30, 32}, {30, 16}, striped(dyes[3], stuff::linen.color));
  windows(site, shop.right, 2, 13, {.shutters = dyes[1]});
  for (const double x : {-28, 16}) dormer(site, {x, -11, 68}, Axis::y, roofing);
  chimney(site, {-36, -36, 108}, 70);

  for (const double x : {-62, 4}) site.rod({x, 56, 0}, {x, 56, 33}, 1.3, stuff::timber);
  site.rod({-64, 56, 31}, {6, 56, 31}, 0.9, stuff::timber);
  for (int cloth = 0; cloth < 4; ++cloth) {
    // Odd folds swing forward by 0.07 per unit below height 33: almost nothing at the line, 1.82
    // at a hem of 7. The pleats therefore open towards the bottom.
    const auto edge = [&](int fold, double z) {
      return Vec3{-59 + cloth * 15.5 + fold * 2.2, 57 + fold % 2 * (33 - z) * 0.07, z};
    };
    for (int fold = 0; fold < 6; ++fold) {
      const double hem = 7 + cloth % 2 * 4;
      site.face({edge(fold, 32), edge(fold + 1, 32), edge(fold + 1, hem), edge(fold, hem)}, {dyes[cloth]});
    }
  }
  dye_vat(site, {20, 56, 0}, dyes[0]);
  dye_vat(site, {56, 8, 0}, dyes[1]);
  for (int bolt = 0; bolt < 3; ++bolt) {
    // The integer division `bolt / 2` gives 0, 0, 1: two bolts lie side by side at y -22 and -29,
    // and the third rests between them at y -25.5, 6 higher.
    const Vec3 end{48, -22 - bolt % 2 * 7.0 - bolt / 2 * 3.5, 3.5 + bolt / 2 * 6.0};
    site.rod(end, end + Vec3{16}, 3.5, {dyes[bolt + 1]});
  }
}

void anvil(Model& model, const Pose& pose) {
  model.placed(pose, [&] {
    model.box({}, {9, 6, 2}, stuff::iron);
    model.box({0, 0, 2}, {4.5, 3.5, 3}, stuff::iron);
    model.box({0, 0, 5}, {11, 5.5, 3.2}, metal(0x7d8694));
    model.placed({{5.5, 0, 6.6}, 0, 1, quarter}, [&] { model.lathe({}, {{1.8, 0}, {0, 7}}, metal(0x7d8694), 10); });
  });
}

void forge(Site& site) {
  site.yard(stuff::cobbles);
  const Walls smithy =
      house(site, {{-28, -14, 0}, {56, 84, 32}, stuff::stone, 22, mottled(0xe8c890), {stuff::shingles, 32, Axis::y}});
  door(site, smithy.left, -10);
  window(site, smithy.left, {14, 12}, {.glass = stuff::lamplight});
  lantern(site, smithy.left, {2, 20});

  const Vec3 hearth = below(artwork::forge_chimney);
  const Walls oven = block(site, hearth, {42, 42, 34}, stuff::dark_stone);
  // Four sides make the lathe a square hood. With radii measured to the corners, 31 gives sides of
  // about 43.8, just over the oven's 42, and 12 gives about 17, the figure passed to the chimney.
  site.lathe(hearth.raised(34), {{31, 0}, {31, 3}, {12, 34}}, stuff::dark_stone, 4);
  chimney(site, at(artwork::forge_chimney), 64, 17, stuff::dark_stone);
  hearth_mouth(site, oven.left, {3, 7}, {20, 21});
  shield(site, oven.right, {-8, 20}, 11, royal_blue);
  shield(site, oven.right, {8, 20}, 11, royal_red);

  site.cylinder({40, 36, 0}, 6.5, 6, planks(0x855a34, 0.5));
  anvil(site, {{40, 36, 6}, to_viewer});
  barrel(site, {56, 10, 0}, 13);
  heap(site, {14, 8, 0}, 9, coal, 2.2);
  weapon_rack(site, {{-44, 52, 0}});
  ingots(site, {-6, 56, 0}, stuff::gold);
}

void headframe(Model& model, Vec3 foot, double height) {
  for (const double y : {-9, 9}) {
    for (const double x : {-1, 1})
      model.beam(foot + Vec3{x * 18, y * 1.5}, foot + Vec3{x * 4, y * 0.6, height}, 3.2, stuff::wood);
    for (const double share : {0.4, 0.7}) {
      // `mix` repeats the end values of the legs above so that the crossbars meet them; at share
      // 0.4 of height 58 the joint is at x 12.4, z 23.2. Change both places together.
      const Vec3 joint{mix(18, 4, share), y * mix(1.5, 0.6, share), height * share};
      model.beam(foot + joint, foot + Vec3{-joint.x, joint.y, joint.z}, 2.2, stuff::timber);
    }
  }
  wheel(model, foot.raised(height), 15, metal(0xb8452e));
  model.rod(foot + Vec3{13.5, 0, height}, foot + Vec3{13.5, 0, 30}, 0.5, stuff::linen);
}

void guild_of_miners(Site& site) {
  site.yard(mottled(0xb39568));
  rock(site, {24, -34, 0}, {42, 32, 56}, 4);
  rock(site, {-14, -48, 0}, {30, 20, 66}, 9);
  rock(site, {54, -12, 0}, {14, 16, 24}, 2);
  // The frame stands 30 up and is 58 high, which ends at 88, the number the flagpole gets too.
  headframe(site, below(artwork::guild_flag).raised(30), 58);
  flagpole(site, at(artwork::guild_flag), 88);
  pine(site, {-46, -44, 0}, 84);

  // A bare plane at y = 4 for the lantern to hang on: the front of the dark box, -6 plus half its
  // depth of 20.
  const Wall adit{{26, 4, 0}};
  site.box({26, -6, 0}, {24, 20, 27}, stuff::darkness);
  site.box({26, -4, 27}, {34, 22, 4}, stuff::boards);
  for (const double x : {13, 39}) site.box({x, -4, 0}, {4.5, 20, 27}, stuff::boards);
  lantern(site, adit, {-13, 16});
  for (const double x : {21, 31}) site.beam({x, 2, 1.4}, {x, 66, 1.4}, 1.2, stuff::steel);
  for (double y = 8; y < 66; y += 7) site.box({26, y, 0}, {16, 3, 1}, stuff::timber);
  site.lathe({26, 38, 4}, {{9, 0}, {12, 10}, {10.5, 10}}, stuff::iron, 4);
  heap(site, {26, 38, 13}, 8, stuff::gold, 2.3);
  for (const double y : {33, 43}) site.rod({18, y, 4}, {34, y, 4}, 3, stuff::iron);

  const Walls hall =
      house(site, {{-36, 22, 0}, {44, 54, 26}, stuff::stone, 20, mottled(0xe8cf9c), {tiles(0xc9792f), 26, Axis::y}});
  door(site, hall.left, 0);
  windows(site, hall.right, 2, 11, {.glass = stuff::lamplight});
  log_pile(site, {{53, 40, 0}, quarter});
  heap(site, {2, 54, 0}, 9, metal(0x9a8c88));
}

}  // namespace

void declare_town_crafts(Catalogue& catalogue) {
  declare_building(catalogue, "foundry", foundry);
  declare_building(catalogue, "weaving_workshop", weaving_workshop);
  declare_building(catalogue, "forge", forge);
  declare_building(catalogue, "guild_of_miners", guild_of_miners);
}

}  // namespace brisolt::art
