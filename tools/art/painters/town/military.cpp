/*
 * Models five military buildings as solids on a Site and registers each under its name. A builder
 * lays the yard, then raises the main masses and keeps the Walls that house or block return,
 * because doors, windows, banners and shields are placed in the coordinates of a wall rather than
 * of the yard. The small helpers take a Model, so they work on a Site as well. The part that
 * carries a flag takes its position from a constant in artwork, and the flagpole reads the same
 * constant, which keeps the two together.
 */
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

void training_dummy(Model& model, Vec3 foot) {
  model.rod(foot, foot.raised(24), 1, stuff::timber);
  model.beam(foot + Vec3{-6, 6, 19}, foot + Vec3{6, -6, 19}, 1.6, stuff::wood);
  model.ball(foot.raised(16), 4, stuff::thatch, 1.4);
  model.ball(foot.raised(25), 3, stuff::steel);
}

void barracks(Site& site) {
  site.yard(stuff::earth);
  const Walls hall = house(site, {{14, -40, 0}, {86, 38, 44}, stuff::stone, 0, {}, {stuff::red_tiles, 26}});
  door(site, hall.left, 4, {.size = {16, 24}});
  for (const double x : {-18, 26}) banner(site, hall.left, {x, 37}, {10, 24}, royal_red);
  shield(site, hall.left, {4, 34}, 9, royal_blue);
  windows(site, hall.right, 2, 20, arched_window);
  for (const double x : {-2, 32}) dormer(site, {x, -30, 48}, Axis::y, stuff::red_tiles);
  const Walls wing = house(site, {{-44, 8, 0}, {34, 66, 32}, stuff::stone, 0, {}, {stuff::red_tiles, 22, Axis::y}});
  windows(site, wing.right, 3, 13, arched_window);
  shield(site, wing.left, {0, 19}, 14, royal_red);
  square_tower(site, {below(artwork::barracks_flag), 19, 88});
  flagpole(site, at(artwork::barracks_flag), 88);
  palisade(site, {-58, 62, 0}, {-14, 62, 0}, 15);
  palisade(site, {62, -18, 0}, {62, 4, 0}, 15);
  weapon_rack(site, {{-20, 18, 0}, -quarter});
  training_dummy(site, {46, -2, 0});
  training_dummy(site, {18, 30, 0});
  barrel(site, {54, 20, 0});
  brazier(site, {-4, -12, 0});
}

void horseshoe(Model& model, const Wall& wall, Point place) {
  on_wall(model, wall, place, [&] {
    // The points follow an oval at half a radian per step, from -2.5 to 2.5, with step 0 at the
    // bottom. Step 5 lies at x 3.3, z 5.2 and step -5 is its mirror image, so the ten beams leave
    // the gap of the shoe at the top.
    const auto point = [](int step) { return Vec3{std::sin(step * 0.5) * 5.5, 2, -std::cos(step * 0.5) * 6.5}; };
    for (int step = -5; step < 5; ++step) model.beam(point(step), point(step + 1), 2.4, stuff::gold);
  });
}

void stables(Site& site) {
  constexpr Material barn = planks(0xb0503a);
  site.yard(mottled(0xc9ab68));
  const Walls stalls = house(site, {{0, -38, 0}, {116, 42, 32}, barn, 0, {}, {stuff::thatch, 28, Axis::x, 6}});
  for (const double x : {-46, -30, 30, 46}) {
    arch(site, stalls.left, {x, 0}, {12, 23}, 1.4, stuff::darkness);
    on_wall(site, stalls.left, {x, 0}, [&] { site.box({0, 1.5, 0}, {13, 1.6, 11}, planks(0xead8b0, 0.6)); });
  }
  windows(site, stalls.right, 1, 14, {.shutters = 0xead8b0});
  const Walls porch = block(site, {0, -30, 0}, {40, 44, 52}, barn);
  gabled_roof(site, {0, -30, 52}, {40, 44}, {stuff::thatch, 26, Axis::y, 5}, barn);
  door(site, porch.left, 0, {{22, 30}, stuff::dark_boards, stuff::linen});
  horseshoe(site, porch.left, {0, 50});
  const Vec3 turret = below(artwork::stables_flag);
  site.box(turret.raised(74), {11, 11, 17}, planks(0xead8b0, 0.6));
  hipped_roof(site, turret.raised(91), {11, 11}, {stuff::shingles, 13, Axis::x, 3});
  flagpole(site, at(artwork::stables_flag), 100);
  fence(site, {{-60, -14, 0}, {-60, 62, 0}, {62, 62, 0}, {62, -14, 0}}, mottled(0xead8b0));
  haystack(site, {-46, 6, 0}, 11);
  site.box({-44, 42, 0}, {9, 24, 6}, stuff::boards);
  site.box({-44, 42, 6}, {6, 21, 0.2}, stuff::water);
  for (const Vec3 bale : {Vec3{50, -6, 0}, {39, -7, 0}, {45, -7, 7}}) site.box(bale, {10, 9, 7}, stuff::thatch);
}

void target(Model& model, Vec3 foot, double radius) {
  const Vec3 middle = foot.raised(radius + 6);
  for (const double x : {-0.7, 0.7})
    model.beam(foot + Vec3{x * radius, -1}, middle + Vec3{0, -1, radius}, 1.6, stuff::timber);
  model.beam(foot + Vec3{0, -10}, middle, 1.6, stuff::timber);
  const Color rings[] = {0xdcb256, 0xfaf4e4, royal_red, 0xfaf4e4, royal_red};
  // Each ring is a disc laid over the one before, with 1, 0.81, 0.62, 0.43 and 0.24 of the radius.
  // The extra 0.1 of depth per ring brings the smaller disc in front; at equal depth their faces
  // would coincide and the colours would compete.
  for (int ring = 0; ring < 5; ++ring)
    model.rod(middle, middle + Vec3{0, 2.5 + ring * 0.1}, radius * (1 - ring * 0.19), {rings[ring]});
  model.rod(middle + Vec3{1, 2, 1}, middle + Vec3{2, 11, 3}, 0.45, stuff::timber);
}

void butts(Site& site) {
  site.yard(mottled(0x9cb452));
  for (const double x : {12, 44}) site.yard(stuff::earth, {20, 108}, {x, 4, 0}, 8);
  const Walls lodge =
      house(site, {{-38, -26, 0}, {44, 66, 26}, stuff::stone, 22, stuff::plaster, {stuff::green_tiles, 28, Axis::y}});
  door(site, lodge.right, -12);
  shield(site, lodge.right, {14, 15}, 10, 0x3f9448);

  const Vec3 post = below(artwork::butts_flag);
  for (int leg = 0; leg < 4; ++leg) {
    // The direction out belongs to this leg and next to the one a quarter turn on; after leg 3 the
    // angle has come round to leg 0, so the braces close the ring.
    const Vec3 out = around(pi / 4 + leg * quarter, 1), next = around(pi / 4 + (leg + 1) * quarter, 1);
    site.beam(post + out * 20, (post + out * 15).raised(94), 3.2, stuff::wood);
    // A brace climbs 28 while it crosses to the next leg: from 4 to 32, then from 32 to 60, just
    // under the platform at 62. Its radius shrinks from 19 to 17 because the legs lean inwards,
    // from 20 at the ground to 15 at height 94.
    for (const double z : {4, 32})
      site.beam((post + out * 19).raised(z), (post + next * 17).raised(z + 28), 2, stuff::timber);
  }
  site.box(post.raised(62), {29, 29, 14}, stuff::boards);
  banner(site, walls_of(post, {29, 29, 0}).left, {0, 74}, {11, 24}, 0x3f9448);
  hipped_roof(site, post.raised(94), {26, 26}, {stuff::green_tiles, 24});
  flagpole(site, at(artwork::butts_flag), 114);

  palisade(site, {-12, -62, 0}, {62, -62, 0}, 24);
  target(site, {12, -34, 0}, 13);
  target(site, {44, -38, 0}, 13);
  fence(site, {{63, -56, 0}, {63, 30, 0}});
  barrel(site, {-6, 54, 0});
  for (const double x : {-1.5, 0.3, 1.8}) site.rod({-6, 54, 8}, {-6 + x * 2, 54 - x, 20}, 0.5, stuff::linen);
}

void catapult(Model& model, const Pose& pose) {
  // The parts use the catapult's own axes, with its length along x, and the pose places the whole.
  // The wheels have radius 6 and centres at height 6, so they stand on the ground, and y * 1.4
  // puts them at 11.2, outside the rails at 8.
  model.placed(pose, [&] {
    for (const double y : {-8, 8}) {
      model.beam({-19, y, 6}, {19, y, 6}, 3.4, stuff::wood);
      for (const double x : {-2, 17}) model.beam({x, y, 6}, {6, y, 27}, 2.8, stuff::wood);
      for (const double x : {-13, 13}) wheel(model, {x, y * 1.4, 6}, 6);
    }
    for (const Vec3 bar : {Vec3{6, 0, 27}, {-17, 0, 6}, {17, 0, 6}})
      model.beam(bar - Vec3{0, 10}, bar + Vec3{0, 10}, 3, stuff::timber);
    model.beam({4, 0, 7}, {-20, 0, 31}, 2.8, mottled(0xdcae68));
    model.lathe({-22, 0, 30}, {{2, 0}, {5.5, 4}}, stuff::iron, 12);
    model.ball({-22, 0, 35}, 4, stuff::rock);
  });
}

void cogwheel(Model& model, const Wall& wall, Point place, double radius) {
  on_wall(model, wall, place, [&] {
    wheel(model, {0, 2.5, 0}, radius, stuff::gold);
    for (int tooth = 0; tooth < 10; ++tooth) {
      const Vec3 out{std::cos(tau * tooth / 10), 0, std::sin(tau * tooth / 10)};
      // Teeth are 36 degrees apart. For a radius of 9 they reach from 8.1 to 11.7, starting inside
      // the rim so that no gap shows between tooth and wheel.
      model.beam(Vec3{0, 2.5} + out * radius * 0.9, Vec3{0, 2.5} + out * radius * 1.3, 2.6, stuff::gold);
    }
  });
}

void machine_factory(Site& site) {
  site.yard(mottled(0xab9470));
  const Walls shop = block(site, {0, -34, 0}, {108, 54, 46}, stuff::brick);
  gabled_roof(site, {0, -34, 46}, {108, 54}, {stuff::slates, 32}, stuff::boards);
  arch(site, shop.left, {22, 0}, {40, 40}, 1.4, stuff::dressed);
  arch(site, shop.left, {22, 0}, {33, 36}, 1.6, stuff::darkness);
  windows(site, shop.right, 3, 17,
          {.size = {7, 16}, .arched = true, .frame = stuff::dressed, .glass = stuff::lamplight});
  cogwheel(site, shop.right, {0, 57}, 9);
  for (const ScenePoint mouth : artwork::factory_chimneys) chimney(site, at(mouth), 46, 10, stuff::brick);

  const Vec3 engine = below(artwork::factory_flag);
  // The outline is given as radius and height. After the rim at 76 it steps inwards and back down
  // to 70, then to the axis, which makes a parapet round a sunken deck. With the body raised by 6
  // the deck lies at 76, the height given to the flagpole below.
  site.lathe(engine.raised(6), {{22, 0}, {17, 66}, {19, 66}, {19, 76}, {17, 76}, {17, 70}, {0, 70}}, stuff::boards, 4);
  for (const double z : {24, 48, 71}) site.box(engine.raised(z), {33 - z * 0.09, 33 - z * 0.09, 2.4}, stuff::timber);
  for (const double x : {-10, 10}) wheel(site, engine + Vec3{x, 17.5, 7}, 7);
  shield(site, walls_of(engine, {27, 27, 0}).left, {0, 60}, 11, royal_red);
  flagpole(site, at(artwork::factory_flag), 76);
  catapult(site, {{30, 34, 0}, 0, 1.2});
  heap(site, {56, 6, 0}, 9, stuff::rock, 3.2);
  log_pile(site, {{-2, 60, 0}, 0, 0.8}, 3);
}

void crossed_swords(Model& model, const Wall& wall, Point place) {
  on_wall(model, wall, place, [&] {
    for (const double side : {-1, 1}) {
      // The factor side mirrors the sword. The gold guard runs at right angles to the blade and
      // crosses it 8 units out and 8 down, which makes the lower end the hilt.
      model.beam({side * -11, 1, -11}, {side * 12, 1, 12}, 2, stuff::steel);
      model.beam({side * -10.5, 1.4, -5.5}, {side * -5.5, 1.4, -10.5}, 1.8, stuff::gold);
    }
  });
  // The shield takes the wall and place itself, so it is called outside the on_wall body, and
  // after the swords so that it covers their crossing.
  shield(model, wall, place, 12, royal_red);
}

void military_center(Site& site) {
  constexpr Material stone = masonry(0xb0aca8);
  site.yard(stuff::paving);
  const Vec3 middle = below(artwork::military_flag);
  const Walls fort = block(site, middle, {84, 84, 50}, stone);
  crenellated_top(site, middle.raised(50), {84, 84}, stone);
  gateway(site, fort.left, 0, {19, 28});
  for (const double x : {-21, 21}) banner(site, fort.left, {x, 43}, {9, 26}, royal_red);
  crossed_swords(site, fort.right, {0, 27});
  square_tower(site, {middle.raised(50), 21, 50, stone, stuff::red_tiles, 32, false, arched_window});
  flagpole(site, at(artwork::military_flag), 128);
  // The fort is 84 square, so its corners lie 42 from the middle on each axis. The corner at -42
  // on both is the one farthest from the viewer and gets no tower.
  for (const Vec3 corner : {Vec3{42, 42}, {-42, 42}, {42, -42}}) round_tower(site, {middle + corner, 11, 62, stone});
  for (const double x : {-28, 8}) brazier(site, {x, 50, 0});
  weapon_rack(site, {{52, -12, 0}, -quarter});
  heap(site, {56, 18, 0}, 7, stuff::iron, 2.4);
}

}  // namespace

void declare_town_military(Catalogue& catalogue) {
  declare_building(catalogue, "barracks", barracks);
  declare_building(catalogue, "stables", stables);
  declare_building(catalogue, "butts", butts);
  declare_building(catalogue, "machinefactory", machine_factory);
  declare_building(catalogue, "militarycenter", military_center);
}

}  // namespace brisolt::art
