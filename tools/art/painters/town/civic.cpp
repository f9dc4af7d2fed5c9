/*
 * Models seven public buildings of the town, one function each, and registers them by key at the
 * end. Each function lays the yard, raises the main blocks, and then hangs doors, windows and
 * signs on the walls that those blocks return. Upper parts are stacked by adding up the heights
 * below them, so a taller wall means raising everything above it. Where a building flies a flag,
 * the artwork's flag position fixes the part beneath it. The tankard and the crystal are separate
 * so that they can be repeated at other sizes.
 */
#include "art/town/ornaments.h"
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

constexpr Material whitewash = masonry(0xfaf3e2);
constexpr Window lit_arch{.size = {6.5, 14}, .arched = true, .frame = stuff::dressed, .glass = stuff::lamplight};

void hospital(Site& site) {
  constexpr Material roofing = tiles(0x3fa0a0);
  site.yard(stuff::paving);
  const Walls ward = house(site, {{0, -34, 0}, {112, 44, 46}, whitewash, 0, {}, {roofing, 26}});
  // Two rows on a wall 46 high: the upper windows run from 28 to 39.
  for (const double sill : {8, 28}) {
    windows(site, ward.left, 6, sill, {.size = {6, 11}, .arched = true, .frame = stuff::dressed});
    windows(site, ward.right, 2, sill, {.size = {6, 11}, .arched = true, .frame = stuff::dressed});
  }
  // Reaches from y -38 to 26 and so runs into the ward, which ends at -12; the two read as one
  // building with a projecting front.
  const Walls front = block(site, {-14, -6, 0}, {44, 64, 52}, whitewash);
  gabled_roof(site, {-14, -6, 52}, {44, 64}, {roofing, 28, Axis::y}, whitewash);
  door(site, front.left, 0, {.size = {16, 24}});
  // Each piece of the emblem is smaller but stands out further, 1 and then 1.2, so that the one
  // behind does not cover it.
  disc(site, front.left, {0, 48}, 13, 1, stuff::gold);
  disc(site, front.left, {0, 48}, 11.5, 1.2, {0x2f9a58});
  cross(site, front.left, {0, 48}, 15, {0xffffff});
  window(site, front.right, {-14, 22}, lit_arch);
  // Starts at 60, inside the ward's roof, whose ridge is at 46 + 26 = 72, so no gap shows under
  // the turret.
  square_tower(site, {{-14, -34, 60}, 9, 40, whitewash, roofing, 22, false, arched_window});

  tent(site, {42, 22, 0}, 17, 0x2f9a58);
  flower_bed(site, {-50, 24, 0}, 9, 0xb478e8);
  flower_bed(site, {-48, 50, 0}, 9, 0xffd84a);
  bench(site, {{22, 56, 0}});
  bush(site, {54, 54, 0}, 7, 0xffffff);
}

void secret_chancery(Site& site) {
  constexpr Material stone = masonry(0x807c94), roofing = tiles(0x4a3f70);
  constexpr Window slit{.size = {4.4, 13}, .arched = true, .frame = stuff::dark_stone, .glass = glowing(0x9cf0c0)};
  site.yard({0x9c98a0, Texture::cobbles, 1, 0x88849a});
  const Walls hall = house(site, {{-22, -4, 0}, {54, 76, 50}, stone, 0, {}, {roofing, 44, Axis::y}, slit});
  door(site, hall.left, 0, {{14, 23}, planks(0x3c3448), stuff::dark_stone});
  for (const double x : {-17, 17}) banner(site, hall.left, {x, 40}, {8, 26}, 0x6a34a0);
  disc(site, hall.left, {0, 38}, 7, 1, stuff::gold);
  disc(site, hall.left, {0, 38}, 5, 1.2, slit.glass);
  disc(site, hall.left, {0, 38}, 2.2, 1.4, stuff::darkness);
  windows(site, hall.right, 4, 22, slit);
  round_tower(site, {below(artwork::chancery_flag), 19, 88, stone, roofing, 54, false, slit});
  flagpole(site, at(artwork::chancery_flag), 140);
  // Hangs on the corner of the hall: -22 - 54 / 2 = -49 and -4 + 76 / 2 = 34. It begins at 34,
  // clear of the ground.
  round_tower(site, {{-49, 34, 34}, 7, 34, stone, roofing, 30});
  cypress(site, {50, 14, 0}, 52);
  for (double along = -58; along <= 60; along += 5.9) {
    // One bar on each of two sides of the yard per step, both at ground level.
    for (const Vec3 foot : {Vec3{along, 60}, {60, along}}) {
      // Leaves out the bars between the gate posts at -36 and -8. Their middle, -22, is the middle
      // of the hall and its door. The other side has x 60 and passes whole.
      if (foot.x < -36 || foot.x > -8) site.lathe(foot, {{0.6, 0}, {0.6, 13}, {1.2, 13.5}, {0, 17}}, stuff::iron, 4);
    }
  }
  for (const Vec3 end : {Vec3{-8, 60, 10}, {60, -58, 10}}) site.beam(end, {60, 60, 10}, 0.9, stuff::iron);
  for (const Vec3 post : {Vec3{-8, 60}, {-36, 60}, {60, 60}}) {
    site.box(post, {6, 6, 18}, stone);
    // The centre is 2.5 above the post's top at 18 and the radius 2.8, so the lamp sinks in
    // slightly instead of floating.
    site.ball(post.raised(20.5), 2.8, slit.glass);
  }
}

void academy(Site& site) {
  site.yard(stuff::paving, {146, 146});
  const Vec3 middle = below(artwork::academy_flags[2]);
  // From here the heights add up: 7 of base and 48 of hall make 55, 4 of cornice 59, and 34 of
  // drum 93, where the dome sits.
  site.box(middle, {100, 100, 7}, stuff::pale_stone);
  const Walls hall = block(site, middle.raised(7), {84, 84, 48}, stuff::pale_stone);
  site.box(middle.raised(55), {90, 90, 4}, stuff::dressed);
  // With only four sides the lathe gives a square sloping roof around the round drum.
  site.lathe(middle.raised(59), {{62, 0}, {34, 12}}, stuff::blue_tiles, 4);
  site.cylinder(middle.raised(59), 29, 34, stuff::pale_stone);
  // Six windows, each about a twelfth of a turn from the next, cover half the drum. The wall is
  // taken from the ground, so 75 lies within the drum's 59 to 93.
  for (int bay = -1; bay < 5; ++bay) window(site, wall_of_round(middle, 29, -bay * 0.52), {0, 75}, lit_arch);
  dome(site, middle.raised(93), 30, {0x46b0a4, Texture::tiles, 1, 0x68c4b0, 0.35});
  windows(site, hall.right, 5, 16, {.size = {7, 21}, .arched = true, .frame = stuff::dressed});

  door(site, hall.left, 10, {.size = {16, 28}});
  site.box({-2, 40, 0}, {60, 26, 7}, stuff::dressed);
  stairs(site, {{-2, 53, 7}}, 0, 52, 7);
  // Seen from the porch's middle at -2 the columns stand at 9 and 24 to either side, which leaves
  // 18 in the middle, wider than the door's 16, and 15 at the sides.
  for (const double x : {-26, -11, 7, 22}) column(site, {x, 48, 7}, 2.9, 38);
  site.box({-2, 39, 45}, {58, 26, 5}, stuff::dressed);
  gabled_roof(site, {-2, 34, 50}, {56, 36}, {stuff::blue_tiles, 15, Axis::y, 3}, stuff::dressed);
  // The gable is 36 deep around y 34, so its face is at 52, where this disc is placed.
  disc(site, {{-2, 52, 0}}, {0, 56}, 4, 0.8, stuff::gold);
  // Only the first two poles get towers; the third rises from the middle of the hall.
  for (const ScenePoint pole : {artwork::academy_flags[0], artwork::academy_flags[1]}) {
    round_tower(site, {below(pole), 12, 76, stuff::pale_stone, stuff::blue_tiles, 30, false, arched_window});
  }
  for (const ScenePoint pole : artwork::academy_flags) flagpole(site, at(pole), pole.z - 22);
  for (const double y : {-16, 18}) cypress(site, {58, y, 0}, 40.0, static_cast<int>(y + 20));
  flower_bed(site, {54, 54, 0}, 10, 0x7a8cf0);
}

void event_center(Site& site) {
  site.yard(stuff::paving, {126, 126});
  const Walls hall =
      house(site, {{0, -26, 0}, {100, 48, 30}, stuff::pale_stone, 24, mottled(0xf8dc9c), {stuff::red_tiles, 28}});
  windows(site, hall.left, 5, 9, lit_arch);
  windows(site, hall.right, 2, 9, lit_arch);
  const Vec3 belfry = below(artwork::event_flags[1]);
  const Walls tower = block(site, belfry, {30, 38, 104}, stuff::pale_stone);
  hipped_roof(site, belfry.raised(104), {30, 38}, {stuff::green_tiles, 32});
  door(site, tower.left, 0, {.size = {15, 24}});
  banner(site, tower.left, {0, 66}, {14, 32}, royal_blue);
  for (const Wall& wall : {tower.left, tower.right}) {
    disc(site, wall, {0, 88}, 10.5, 1, stuff::gold);
    disc(site, wall, {0, 88}, 8.6, 1.3, {0xfffaea});
    // Inside this call the coordinates are those of the wall. The hands lie at 1.5, just in front
    // of the dial at 1.3, and the longer one, 7, stays within its radius of 8.6.
    on_wall(site, wall, {0, 88}, [&] {
      for (const Vec3 hand : {Vec3{0, 1.5, 7}, {4.5, 1.5, -2}}) site.beam({0, 1.5, 0}, hand, 1.2, stuff::darkness);
    });
  }
  flagpole(site, at(artwork::event_flags[1]), 120);

  const Vec3 maypole = below(artwork::event_flags[0]), corner{56, 52, 0};
  flagpole(site, at(artwork::event_flags[0]));
  site.rod(corner, corner.raised(44), 1, stuff::timber);
  bunting(site, maypole.raised(66), corner.raised(43));
  // Ends at the corner of the hall, 2 outside its side at x 50 and just below the top of the walls
  // at 30 + 24 = 54.
  bunting(site, corner.raised(43), {52, -2, 52});
  tent(site, {-38, 42, 0}, 16, royal_red);
  flower_bed(site, {40, 30, 0}, 9, 0xf05a78);
}

void market(Site& site) {
  site.yard(stuff::paving);
  const Vec3 hall{-24, -28, 0};
  const Walls arcade = block(site, hall, {72, 62, 30}, stuff::pale_stone);
  for (const Wall& wall : {arcade.left, arcade.right}) {
    for (const double share : {-0.3, 0.0, 0.3})
      arch(site, wall, {wall.width * share, 0}, {14, 24}, 1.2, glowing(0x553826));
  }
  // The upper floor juts out by 2 on each side of the arcade.
  site.box(hall.raised(30), {76, 66, 22}, stuff::plaster);
  // Must repeat the place and size of the box above, or the timber and windows come off its walls.
  const Walls loft = walls_of(hall.raised(30), {76, 66, 22});
  for (const Wall& wall : {loft.left, loft.right}) {
    timber_frame(site, wall, 5);
    for (const double share : {-0.2, 0.2})
      window(site, wall, {wall.width * share, 7}, {.glass = stuff::lamplight, .flowers = true});
  }
  hipped_roof(site, hall.raised(52), {76, 66}, {tiles(0xdc7a30), 30, Axis::x, 6});
  // The columns start at 74, inside the roof, which peaks at 52 + 30 = 82, and end at 96, just
  // under the dome. The bell hangs between them from 84 to 92.5.
  for (int post = 0; post < 4; ++post) column(site, hall + around(pi / 4 + post * quarter, 9).raised(74), 1.4, 22);
  site.lathe(hall.raised(84), {{4.4, 0}, {2.8, 3}, {2.2, 7}, {0, 8.5}}, stuff::gold, 12);
  dome(site, hall.raised(97), 10.5, stuff::gold);

  stall(site, {{-42, 44, 0}}, royal_red, 0xe04030);
  stall(site, {{0, 46, 0}}, royal_blue, 0x78b838);
  stall(site, {{46, -38, 0}, -quarter}, 0x3f9448, 0xf08a28);
  stall(site, {{48, 2, 0}, -quarter}, 0xe8a820, 0x9a48b8);
  stores(site, {48, 48, 0});
}

void tankard(Model& model, Vec3 foot) {
  model.lathe(foot, {{5.6, 0}, {5, 12}}, stuff::gold, 14);
  // The foam starts below the rim at 12, so that it fills the mug and heaps over it.
  heap(model, foot.raised(10.5), 6.4, {0xfffaf0}, 2.3);
  const Vec3 side{-0.7, 0.7, 0};
  // The grip of the handle stands 9 out from the middle and runs half a unit past the two rods
  // that join it to the mug.
  model.rod(foot + side * 9 + Vec3{0, 0, 2}, foot + side * 9 + Vec3{0, 0, 10}, 1, stuff::gold);
  for (const double z : {2.5, 9.5}) model.rod(foot.raised(z), (foot + side * 9).raised(z), 1, stuff::gold);
}

void tavern(Site& site) {
  constexpr Material roofing = tiles(0xb5542e), ochre = mottled(0xf6d896);
  site.yard(mottled(0xc4a470), {126, 122});
  const Walls inn = house(site, {{8, -22, 0}, {88, 44, 28}, stuff::stone, 24, ochre, {roofing, 30}});
  const Walls wing = house(site, {{-22, 6, 0},
                                  {42, 62, 28},
                                  stuff::stone,
                                  24,
                                  ochre,
                                  {roofing, 32, Axis::y},
                                  {.glass = stuff::lamplight, .flowers = true}});
  door(site, wing.left, 0, {.size = {15, 22}});
  for (const double x : {-14, 14}) lantern(site, wing.left, {x, 15});
  // Offsets count from the middle of the inn's wall at x 8, which puts the windows at 16 and 36,
  // clear of the wing that ends at x -1.
  for (const double x : {8, 28})
    window(site, inn.left, {x, 10}, {.size = {9, 11}, .glass = stuff::lamplight, .shutters = 0x3f7a48});
  window(site, inn.right, {0, 10}, {.size = {12, 11}, .glass = stuff::lamplight});
  dormer(site, {28, -11, 57}, Axis::y, roofing);
  chimney(site, {38, -32, 96}, 56, 10);
  site.beam({-44, 38, 40}, {-44, 60, 40}, 2, stuff::timber);
  tankard(site, {-44, 54, 41});

  for (const Vec3 table : {Vec3{24, 22}, {38, 48}}) {
    site.lathe(table, {{2, 0}, {2, 8}, {9, 8}, {9, 9.5}, {0, 9.5}}, stuff::boards, 14);
    // The pose carries the place, on the table's top at 9.5, and the scale, so the mug itself is
    // built at the origin.
    site.placed({table + Vec3{2, 1, 9.5}, 0, 0.3}, [&] { tankard(site, {}); });
    for (const double angle : {0.2, 2.0, 4.2}) site.cylinder(table + around(angle, 13), 2.8, 5, stuff::wood, 10);
  }
  // The third barrel lies on the other two, halfway between them.
  for (const Vec3 foot : {Vec3{57, 8}, {57, -4}, {57, 2, 11}}) barrel(site, foot);
}

void crystal(Model& model, const Pose& pose) {
  model.placed(pose, [&] {
    // Six sides, with a radius of 0 at both ends, make a pointed stone 23 high before scaling.
    model.lathe({}, {{0, 0}, {4.4, 6}, {4.4, 15}, {0, 23}}, {0x8cf0f8, Texture::plain, 1, {}, 1}, 6);
  });
}

/// Its right back corner stays low: the chest stands behind it.
void mystical_garden(Site& site) {
  site.yard(mottled(0x62b050), {116, 116});
  site.round_yard(stuff::paving, 36, {8, 8, 0});
  site.yard(stuff::paving, {18, 40}, {8, 44, 0}, 3);
  // This hedge and the next leave x -8 to 24 open for the path, which is 18 wide around x 8.
  hedge(site, {-54, 54, 0}, {-8, 54, 0});
  hedge(site, {24, 54, 0}, {54, 54, 0});
  hedge(site, {54, 54, 0}, {54, -54, 0});
  hedge(site, {-10, -54, 0}, {54, -54, 0});
  tree(site, {-42, 30, 0}, 58, 0xe88ab8, 2);
  site.lathe({8, 8, 0}, {{22, 0}, {22, 4}, {19, 4}}, stuff::dressed);
  // The water is 1 lower than the rim and reaches half a unit under it, so no gap shows at the
  // edge.
  site.cylinder({8, 8, 0}, 19.5, 3, {0x58d0e0, Texture::mottled, 1, {}, 0.4});
  crystal(site, {{8, 8, 0}, 0.3, 1.8});
  // Five steps of 1.26 make about a full turn, so the shards ring the large crystal evenly.
  for (int shard = 0; shard < 5; ++shard)
    crystal(site, {Vec3{8, 8} + around(shard * 1.26, 5), shard * 1.26, 0.9, 0.55});
  for (int post = 0; post < 6; ++post) column(site, Vec3{-34, -22} + around(post * tau / 6, 14), 1.7, 30);
  dome(site, {-34, -22, 31}, 16, tiles(0x9a68d0));
  flower_bed(site, {38, -34, 0}, 10, 0xf05a90);
  flower_bed(site, {40, 40, 0}, 7, 0xffd84a);
  flower_bed(site, {8, -38, 0}, 8, 0x8a78f0);
}

}  // namespace

void declare_town_civic(Catalogue& catalogue) {
  declare_building(catalogue, "hospital", hospital);
  declare_building(catalogue, "secretchancery", secret_chancery);
  declare_fixed_building(catalogue, "academy", academy);
  declare_fixed_building(catalogue, "eventcenter", event_center);
  declare_fixed_building(catalogue, "market", market);
  declare_fixed_building(catalogue, "tavern", tavern);
  declare_fixed_building(catalogue, "mysticalgarden", mystical_garden);
}

}  // namespace brisolt::art
