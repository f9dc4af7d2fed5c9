/*
 * Draws the castles of the world map, a picture for each level and a set of skins. A level's
 * castle is built just as castle_of_level describes it. A skin starts from the castle of a chosen
 * level, has its materials replaced by restyled, may change its shape further, and is then built
 * and decorated; the war camp alone is put together without a castle. declare_map_object receives
 * each builder together with the size, drop and scale of its picture.
 */
#include "art/world/castle.h"

#include "art/world/growth.h"
#include "art/world/map_object.h"
#include "world/rules/area.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace world;
using town::Site;

constexpr int kHighestLevel = 28;

// The level settles the shape; only stone, roof, colours and light are replaced. Further changes
// must be made to the returned castle before build_castle gets it.
Castle restyled(int level, const Material& stone, const Material& roof, Color colors, Color light = 0xffd470) {
  Castle castle = castle_of_level(level);
  castle.stone = stone;
  castle.roof = roof;
  castle.colors = colors;
  castle.light = glowing(light);
  return castle;
}

/// Calls `add` for places along the foot of the two walls that show.
void along_walls(double distance, const std::function<void(Vec3, int index)>& add) {
  int index = 0;
  // Six places in all. The wall facing x gets four, the one facing y only those at -48 and 50, so
  // its middle stays clear; the dark citadel sets its braziers there. The index runs from 0 to 5
  // without gaps, for callers to vary what they place.
  for (const double along : {-48, -26, 30, 50}) {
    add({distance, along}, index++);
    if (std::abs(along) > 40) add({along, distance}, index++);
  }
}

void northern_hall(Site& site) {
  Castle castle = restyled(6, stuff::dark_boards, tiles(0x4c7a5a), town::royal_red);
  castle.half = 68;
  castle.keep_height = 62;
  castle.wings = 2;
  build_castle(site, castle);
  // Five shields, 22 apart from -44 to 44. The even ones, -2, 0 and 2, are red; -1 % 2 is -1 in
  // C++, which is not 0 either, so the odd ones are gold on both sides.
  for (int i = -2; i <= 2; ++i)
    shield(site, walls_of({}, {143, 143, 20}).right, {22.0 * i, 11}, 11, i % 2 == 0 ? town::royal_red : palette::gold);
}

void desert_palace(Site& site) {
  Castle castle = restyled(21, masonry(0xecc88a), metal(0x2cb4b0), 0x2c8c9c);
  castle.turret = Turret::domed;
  castle.donjon = 16;
  build_castle(site, castle);
  // The foot's y doubles as the palm's last argument, which gives the three palms different
  // values: -30, 36 and 98.
  for (const Vec3 foot : {Vec3{98, -30}, {96, 36}, {48, 98}}) palm(site, foot, 50, static_cast<int>(foot.y));
}

void war_camp(Site& site) {
  site.round_yard(stuff::earth, 98);
  // Eleven of twelve equal parts of the ring. The part left out, from 1.1 to 1.1 + tau / 12, is
  // the way in, and the two flags below stand at its ends; change these angles together.
  for (int i = 1; i < 12; ++i) palisade(site, around(1.1 + i * tau / 12, 90), around(1.1 + (i + 1) * tau / 12, 90), 16);
  tent(site, {-10, -10}, 38, town::royal_red);
  for (const double angle : {-0.9, 0.15, 2.3}) tent(site, around(angle, 60), 19, town::royal_blue);
  timber_tower(site, around(2.85, 70), 26, stuff::thatch);
  brazier(site, {24, 44});
  for (const double angle : {1.1, 1.1 + tau / 12}) flag(site, around(angle, 90).raised(46), 0, town::royal_red);
}

void dark_citadel(Site& site) {
  Castle castle = restyled(28, masonry(0x625c6c), tiles(0x7a2434), 0xb02028, 0xff6428);
  castle.yard = mottled(0x54484c);
  build_castle(site, castle);
  along_walls(94, [&](Vec3 foot, int index) {
    // The third measure runs 16, 23, 30 and then repeats, so that neighbouring rocks differ.
    rock(site, foot, {9, 9, 16.0 + index % 3 * 7}, index, {0x4a4450, Texture::rock});
  });
  for (const double x : {-14, 14}) brazier(site, {x, 104});
}

void ice_castle(Site& site) {
  Castle castle = restyled(26, {0xcfe8f8, Texture::masonry, 1, 0xa8d0f0}, metal(0x58b4f0), 0x3060c8, 0xd8ffff);
  castle.yard = mottled(palette::snow);
  build_castle(site, castle);
  along_walls(92, [&](Vec3 foot, int index) {
    // Three crystals to a place. The more one leans, the smaller its third value: 0.6, 0.95 and
    // 0.55. The index turns each cluster one radian further than the last, so that they do not
    // look alike.
    for (const double lean : {-0.4, 0.05, 0.45}) {
      site.placed({foot, 1.0 * index, 1 - std::abs(lean), lean}, [&] {
        site.lathe({}, {{4, 0}, {6, 20}, {0, 30}}, metal(0x9cdcfc), 5);
      });
    }
  });
}

void royal_palace(Site& site) {
  Castle castle = restyled(28, masonry(0xf8f2e4), stuff::gold, 0x7a34a8);
  castle.turret = Turret::domed;
  build_castle(site, castle);
  along_walls(96, [&](Vec3 foot, int index) { cypress(site, foot, 34, index); });
}

void forest_keep(Site& site) {
  build_castle(site, restyled(20, masonry(0xa8b098), stuff::green_tiles, 0xe0b030));
  tree(site, {46, 34}, 88, summer_leaves, 2);
  tree(site, {-46, 46}, 78, 0xee9cbc, 5);
  along_walls(90, [&](Vec3 foot, int index) { bush(site, foot, 10, palette::white, index); });
}

void pumpkin(Model& model, Vec3 foot, double radius) {
  // Eight overlapping balls in a ring make the ribs. Their centres lie 0.4 of the radius out and
  // each is 0.65 of it, so the pumpkin reaches 1.05 times the radius given.
  for (int lobe = 0; lobe < 8; ++lobe)
    model.ball(foot + around(lobe * tau / 8, 0.4 * radius).raised(0.65 * radius), 0.65 * radius, mottled(0xf08420),
               1.1);
  model.cylinder(foot.raised(radius), 0.14 * radius, 0.65 * radius, mottled(palette::foliage), 9);
  // The lit eyes sit either side of pi / 4, the direction between the two walls that show. They
  // reach 0.95 + 0.17 = 1.12 of the radius, just beyond the ribs, and would vanish inside them if
  // set much deeper.
  for (const double side : {-0.36, 0.36})
    model.ball(foot + around(pi / 4 + side, 0.95 * radius).raised(0.9 * radius), 0.17 * radius, stuff::lamplight);
}

void pumpkin_manor(Site& site) {
  build_castle(site, restyled(20, masonry(0x80748c), tiles(0xe8781e), 0x6a2c9a, 0xb4ff50));
  // Sizes alternate between 9 and 13.
  along_walls(94, [&](Vec3 foot, int index) { pumpkin(site, foot, 9 + index % 2 * 4); });
}

// Both parts of the size are in cell widths, the height as well, since the point is multiplied by
// the width alone. The builder is a plain function pointer, so it cannot be a lambda that
// captures.
void declare_skin(Catalogue& catalogue, int number, Point cells, double drop, double scale, void (*build)(Site&)) {
  declare_map_object(catalogue, {"castles/skin" + std::to_string(number), cells * AREA.width, drop, scale}, build);
}

}  // namespace

void declare_world_castles(Catalogue& catalogue) {
  // The name hangs 110 map pixels below the point. Up to level 8 a castle has to fit under the smaller shield.
  for (int level = 0; level <= kHighestLevel; ++level) {
    // From level 9 on the picture grows by 5 pixels a level to hold the taller castle: 280 high at
    // level 9 and 375 at level 28.
    const Point size = level <= 8 ? Point{300, 240} : Point{350, 280 + 5.0 * (level - 9)};
    declare_map_object(catalogue, {"castles/" + std::to_string(level), size, level <= 8 ? 18.0 : 22.0, 0.84},
                       [level](Site& site) { build_castle(site, castle_of_level(level)); });
  }
  // At the sizes, in cell widths, that the map gives a skin when it changes.
  declare_skin(catalogue, 1, {0.75, 0.8}, 22, 0.88, northern_hall);
  declare_skin(catalogue, 2, {0.75, 0.8}, 22, 0.8, desert_palace);
  // Much lower than the other skins, as the camp has no keep to make room for.
  declare_skin(catalogue, 3, {0.66, 0.43}, 18, 0.9, war_camp);
  declare_skin(catalogue, 4, {0.9, 0.83}, 30, 0.8, dark_citadel);
  declare_skin(catalogue, 5, {0.8, 0.8}, 26, 0.81, ice_castle);
  declare_skin(catalogue, 6, {0.94, 0.94}, 20, 0.92, royal_palace);
  declare_skin(catalogue, 7, {0.8, 0.8}, 22, 0.85, forest_keep);
  declare_skin(catalogue, 8, {0.7, 0.7}, 24, 0.76, pumpkin_manor);
}

}  // namespace brisolt::art
