/*
 * Builds the mines of the world map as small scenes and registers a picture for each. Shared parts
 * such as the mine entrance, the saw and the hut are put together by one builder per mine, while
 * diggings and great_mine make builders to order from a stone and an ore. Small mines are declared
 * twice from the same builder, the second time with "ny" after the name. The big ones take their
 * numbers from their place in a list.
 */
#include "art/kit/random.h"
#include "art/world/map_object.h"
#include "art/world/massif.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace world;
using town::Site;

constexpr Material kIronOre = metal(0x6c7488);
constexpr Material kSilver = metal(0xdce4f0);

/// A timbered way into the rock, facing +y, with rails and a tub of ore.
void adit(Site& site, const Pose& pose, const Material& ore) {
  // Coordinates inside are local to the pose, so the whole entrance moves, turns and scales as
  // one. The dark block fills the space between the side boards exactly, from -11 to 11, and its
  // front lies 2 behind theirs, which makes the opening look deep.
  site.placed(pose, [&] {
    site.box({0, -12}, {22, 24, 24}, stuff::darkness);
    for (const double side : {-1, 1}) {
      site.box({13 * side, -10}, {4, 24, 25}, stuff::boards);
      site.box({12 * side, 2}, {5, 5, 26}, stuff::wood);
      site.beam({5 * side, 0, 1.5}, {5 * side, 46, 1.5}, 1.4, stuff::iron);
    }
    site.box({0, -9, 24}, {34, 28, 5}, stuff::boards);
    for (double y = 5; y < 46; y += 8) site.box({0, y}, {17, 3, 1}, stuff::timber);
    site.box({0, 27, 4}, {13, 18, 9}, stuff::dark_boards);
    for (const double y : {22, 32}) site.rod({-7.5, y, 4}, {7.5, y, 4}, 3, stuff::iron);
    // The tub's rim is at 13, so the ore starts 1 below it and shows no gap.
    heap(site, {0, 27, 12}, 7, ore);
  });
}

void saw(Site& site, Vec3 foot) {
  site.box(foot, {40, 13, 9}, stuff::boards);
  // A rod 1 long with a radius of 10 makes the blade, a thin disc. Its centre is 2 above the bench
  // top, so a little more than half of it shows.
  site.rod(foot + Vec3{6, -0.5, 11}, foot + Vec3{6, 0.5, 11}, 10, stuff::steel);
  // The log rests on the bench, its underside at 8.6 against a top of 9, and its end at -2 reaches
  // just past the blade's edge.
  site.rod(foot + Vec3{-26, 0, 13}, foot + Vec3{-2, 0, 13}, 4.4, stuff::wood);
}

void hut(Site& site, Vec3 foot, const Material& walling, const Material& roof) {
  // The house comes first because it returns the wall faces on which the door and window are
  // placed.
  const Walls walls = house(site, {.at = foot, .size = {40, 30, 22}, .walls = walling, .roof = {roof, 19}});
  door(site, walls.left, 6, {.size = {10, 17}});
  window(site, walls.right, {0, 8});
}

void sawmill(Site& site) {
  site.yard(stuff::earth, {104, 96}, {}, 30);
  hut(site, {-14, -16}, stuff::boards, stuff::shingles);
  saw(site, {-8, 28});
  log_pile(site, {{34, 2}, quarter});
  pine(site, {26, -42}, 66);
  pine(site, {-46, 14}, 54, needles, 2);
}

town::Builder diggings(Color stone, const Material& ore) {
  // The builder is called after this function has returned, so it copies the stone and the ore.
  // Capturing by reference would leave it pointing at a parameter that is gone.
  return [=](Site& site) {
    site.yard(stuff::earth, {104, 100}, {}, 34);
    rock(site, {-8, -20}, {42, 32, 56}, 2, {stone, Texture::rock});
    rock(site, {26, -24}, {22, 22, 32}, 5, {stone, Texture::rock});
    rock(site, {-36, 0}, {16, 16, 24}, 7, {stone, Texture::rock});
    adit(site, {.at = {-4, 12}, .scale = 0.9}, ore);
    heap(site, {32, 16}, 15, ore, 3.6);
  };
}

void pyramid(Site& site) {
  constexpr Material sandstone = masonry(0xe8c47c, 0.8);
  site.yard(mottled(palette::sand), {108, 108}, {}, 24);
  // The sides shrink from 80 to 24 in steps of 14, and each layer starts where the one below ends.
  // The fifth ends at 45, the height at which the gold cap begins, so a change in the number of
  // steps must move the cap too.
  for (int step = 0; step < 5; ++step) site.box({0, 0, 9.0 * step}, {80.0 - 14 * step, 80.0 - 14 * step, 9}, sandstone);
  site.lathe({0, 0, 45}, {{12, 0}, {0, 17}}, stuff::gold, 4);
  // The gatehouse reaches from 28 to 44 in y and the lowest step ends at 40, so it stands out by 4
  // and its back is buried.
  gateway(site, block(site, {0, 36}, {24, 16, 20}, sandstone).left, 0, {11, 15});
  heap(site, {48, 20}, 10, stuff::gold);
}

/// Rows of plants, each added by `grow`, beside a cottage.
void field(Site& site, const Material& roof, const std::function<void(Vec3, Random&)>& grow) {
  site.yard(mottled(0x9c7444), {104, 100}, {}, 14);
  site.placed({.at = {-26, -28}, .scale = 0.9}, [&] { hut(site, {}, stuff::plaster, roof); });
  // The seed is fixed, so a field comes out the same each time it is built. All plants draw from
  // this one source in turn, which is why they differ from each other.
  Random random(1);
  for (double y = -40; y < 46; y += 14) {
    // Rows with negative y start at 10 to leave room for the cottage. That gives three rows of 4
    // plants and four rows of 8, 44 in all.
    for (double x = y < 0 ? 10 : -42; x < 46; x += 11) grow({x, y}, random);
  }
  fence(site, {{-50, 52}, {0, 52}, {52, 52}, {52, 0}, {52, -50}});
}

void farm(Site& site) {
  field(site, stuff::thatch, [&](Vec3 foot, Random& random) {
    for (int i = 0; i < 9; ++i) {
      const Vec3 root = foot + Vec3{random.spread(5.5), random.spread(3)};
      site.lathe(root, {{0.5, 0}, {0.6, 6}, {1.7, 9}, {0, random.between(13, 16)}},
                 {Color{0xf0c448}.lighter(random.between(0, 0.3)), Texture::leaves}, 5);
    }
  });
}

void cotton_field(Site& site) {
  field(site, stuff::red_tiles, [&](Vec3 foot, Random& random) {
    foliage(site, foot.raised(3), 4.6, 0x4c8c3c, random.below(99));
    for (int i = 0; i < 4; ++i)
      site.ball(foot + around(i * 1.7 + random.unit(), 3.2).raised(random.between(5.5, 9)), 2.2,
                {palette::white, Texture::leaves});
  });
}

void great_sawmill(Site& site) {
  site.yard(stuff::earth, {200, 190}, {}, 60);
  const Walls walls =
      house(site, {.at = {-24, -30}, .size = {92, 56, 34}, .upper = 24, .roof = {stuff::green_tiles, 36}});
  door(site, walls.left, -26, {.size = {20, 26}});
  awning(site, walls.left, {18, 32}, {50, 26}, stuff::shingles);
  wheel(site, {44, -30, 30}, 30);
  saw(site, {-4, 40});
  for (const Vec3 foot : {Vec3{62, 26}, {60, 62}, {-62, 62}}) log_pile(site, {foot, 0, 1.25}, 5);
  crane(site, {{78, -52}, 1.6}, 92);
  cart(site, {{4, 80}}, stuff::wood);
  // The pines stand in an arc on the side of negative x and y. Their distance alternates between
  // 118 and 132 and their height runs through 84, 96 and 108, so the row does not look planted.
  for (int i = 0; i < 9; ++i) pine(site, around(2.35 + i * 0.37, 118 + i % 2 * 14), 84 + i % 3 * 12, needles, i);
}

town::Builder great_mine(Color stone, const Material& ore, const Material& roof) {
  return [=](Site& site) {
    site.yard(stuff::earth, {210, 200}, {}, 60);
    massif(site, {.peaks = {{{-44, -46}, 112, 124}, {{-44, 14}, 52, 70}, {{14, -46}, 52, 76}},
                  .stone = stone,
                  .turf_line = 0,
                  .seed = 3});
    adit(site, {.at = {-34, 48}, .scale = 1.3}, ore);
    // The entrance faces +y by itself, and the negative quarter turn points this one towards +x.
    adit(site, {.at = {48, -40}, .turn = -quarter, .scale = 1.15}, ore);
    hut(site, {44, 42}, stuff::stone, roof);
    chimney(site, {32, 32, 62}, 0, 11, stuff::brick);
    timber_tower(site, {-80, 58}, 48, roof);
    crane(site, {{74, -70}, 1.2}, 70);
    heap(site, {84, 6}, 19, ore, 4);
    heap(site, {14, 80}, 17, ore, 4);
    stores(site, {76, 68});
  };
}

void quarry(Site& site) {
  constexpr Material cut = masonry(0xdcd4c4, 2.2);
  site.yard(mottled(0xccc0a4), {210, 200}, {}, 50);
  massif(site, {.peaks = {{{-62, -62}, 84, 112}}, .stone = 0xc4bcb0, .turf_line = 0, .seed = 6});
  // Two arms of terraces meet in a corner. All blocks stand on the ground and grow by 20 in
  // height, while each step moves back by 9, so the lower ones show as ledges. The second arm is 1
  // lower than the first, which keeps two top faces from sharing a plane where the arms overlap.
  for (int step = 0; step < 3; ++step) {
    site.box({-12.0 - 9 * step, -44.0 - 9 * step}, {130.0 - 26 * step, 62, 20.0 + 20 * step}, cut);
    site.box({-44.0 - 9 * step, -8.0 - 9 * step}, {62, 130.0 - 26 * step, 19.0 + 20 * step}, cut);
  }
  crane(site, {{20, 14}, -0.5}, 104);
  hut(site, {-16, 82}, stuff::boards, stuff::slates);
  // The block at height 12 rests on the first two, which are 12 high, and bridges the gap of 2
  // between them.
  for (const Vec3 foot : {Vec3{56, 52}, {74, 50}, {58, 70}, {64, 54, 12}, {84, 10}})
    site.box(foot, {16, 16, 12}, stuff::dressed);
  cart(site, {{76, -24}, quarter}, stuff::dressed);
}

}  // namespace

void declare_world_mines(Catalogue& catalogue) {
  // A small mine's name hangs 61 map pixels below its point.
  const std::pair<std::string, town::Builder> small[]{{"sawmill", sawmill},
                                                      {"silver", diggings(0xa8b0c0, kSilver)},
                                                      {"iron", diggings(0xa87c64, kIronOre)},
                                                      {"pyramid", pyramid},
                                                      {"food", farm},
                                                      {"cotton", cotton_field}};
  for (const auto& [name, build] : small) {
    declare_map_object(catalogue, {"mini_mine/" + name, {220, 180}, 2, 0.86}, build);
    declare_map_object(catalogue, {"mini_mine/" + name + "ny", {220, 180}, 2, 0.86, 0.8}, build);
  }
  // A big one's hangs 110 below, and its count-down 172 above.
  const town::Builder big[]{great_sawmill, great_mine(0x9c7c6c, kIronOre, stuff::slates),
                            great_mine(0xc4a878, stuff::gold, stuff::red_tiles), quarry};
  // The order of the list fixes the names: great_sawmill becomes castles/31 and quarry castles/34.
  // The loop's limit must match the length of the list.
  for (int kind = 1; kind <= 4; ++kind) {
    declare_map_object(catalogue, {"castles/" + std::to_string(30 + kind), {520, 480}, 6, 1.08}, big[kind - 1]);
  }
}

}  // namespace brisolt::art
