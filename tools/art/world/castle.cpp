/*
 * Turns a level number into a castle description, and a description into shapes placed on a town
 * site. castle_of_level fills in a Castle, with timber_castle serving levels up to 6, and
 * build_castle hands one to a short-lived CastleBuilder. Its build method lays the yards, then the
 * ramparts and corner turrets, then either a keep or a hall. The helpers read the same Castle, so
 * changing one field can alter several parts. Coordinates start from the middle: the gate lies at
 * positive y, and the front corner has x and y both positive.
 */
#include "art/world/castle.h"

#include "art/world/map_object.h"

namespace brisolt::art::world {
namespace {

using namespace iso;

// Holds references to the site and the castle, so both must outlive it.
class CastleBuilder {
 public:
  CastleBuilder(town::Site& site, const Castle& castle)
      : site_(site),
        c(castle),
        panes_{.size = {5.5, 13}, .arched = true, .frame = stuff::dressed, .glass = castle.light} {}

  void build() {
    site_.yard(stuff::earth, {2 * c.half + 26, 2 * c.half + 26}, {}, 26);
    site_.yard(c.yard, {2 * c.half, 2 * c.half});
    // A strip through the gate. It is 44 long and centred 8 beyond the wall line, so it runs from
    // 14 inside to 30 outside, and its width of 24 fits the gap that ramparts() leaves.
    site_.yard(c.yard, {24, 44}, {0, c.half + 8}, 8);
    ramparts();
    const Vec3 corners[]{{-c.half, -c.half}, {-c.half, c.half}, {c.half, -c.half}, {c.half, c.half}};
    // The array has four corners, so turrets must not exceed 4. The fourth, at the front, is 10
    // lower and hides less of what stands behind it.
    for (int i = 0; i < c.turrets; ++i) turret(corners[i], 14, c.wall_height + (i == 3 ? 14 : 24));
    if (c.keep_height > 0) {
      keep();
    } else {
      hall();
    }
    stores(site_, {c.half - 20, 18});
  }

 private:
  // Corner turrets, gate towers and spires all come through here and share one style. The rise is
  // worked out before a square tower shrinks: a radius of 14 becomes 11.9, but the rise stays
  // 32.2.
  void turret(Vec3 foot, double radius, double height) {
    Tower tower{.at = foot, .radius = radius, .height = height, .stone = c.stone, .rise = 2.3 * radius};
    if (c.turret == Turret::timber) return timber_tower(site_, foot, height - 12, c.roof);
    if (c.turret == Turret::square) {
      tower.radius *= 0.85;
      square_tower(site_, tower);
      return;
    }
    if (c.turret == Turret::pointed) tower.roof = c.roof;
    round_tower(site_, tower);
    if (c.turret == Turret::domed) dome(site_, foot.raised(height + 3), 0.95 * radius, c.roof);
  }

  void stretch(Vec3 from, Vec3 to) {
    if (c.rampart == Rampart::fence) fence(site_, {from, between(from, to, 0.5), to});
    if (c.rampart == Rampart::palisade) palisade(site_, from, to, c.wall_height);
    if (c.rampart == Rampart::stone) curtain_wall(site_, from, to, c.wall_height, 9, c.stone);
  }

  // The line starts on one side of the gate and ends on the other, so its five stretches leave a
  // gap from -15 to 15. A fence keeps it open, a palisade gets two posts and a small roof, and
  // stone gets a gatehouse 36 wide that overlaps the wall by 3 on either side.
  void ramparts() {
    const double h = c.half, gate = 15;
    const Vec3 line[]{{gate, h}, {h, h}, {h, -h}, {-h, -h}, {-h, h}, {-gate, h}};
    for (std::size_t i = 1; i < std::size(line); ++i) stretch(line[i - 1], line[i]);
    if (c.rampart == Rampart::palisade) {
      for (const double x : {-gate, gate}) site_.box({x, h}, {5, 5, c.wall_height + 10}, stuff::timber);
      gabled_roof(site_, {0, h, c.wall_height + 10}, {2 * gate + 4, 8}, {c.roof, 7}, stuff::boards);
    }
    if (c.rampart == Rampart::stone) gatehouse();
  }

  void gatehouse() {
    const Vec3 foot{0, c.half}, size{36, 18, c.wall_height + 11};
    const Walls walls = block(site_, foot, size, c.stone);
    crenellated_top(site_, foot.raised(size.z), {size.x, size.y}, c.stone);
    gateway(site_, walls.left, 0, {17, 0.66 * size.z});
    if (c.gate_towers) {
      for (const double x : {-23, 23}) turret({x, c.half + 3}, 10, size.z + 9);
    }
    if (!c.banners) return;
    // Only supplies a face to hang the banners on. The 9 matches the thickness that stretch()
    // gives the curtain wall, so the two must change together.
    const Wall side = walls_of({}, {2 * c.half + 9, 2 * c.half + 9, c.wall_height}).right;
    for (const double along : {-0.4, 0.0, 0.4})
      banner(site_, side, {along * c.half, c.wall_height - 2}, {11, 0.7 * c.wall_height}, c.colors);
  }

  void hall() {
    const Vec3 foot{-8, -14};
    const Material walling = c.upper_storey > 0 ? c.stone : stuff::plaster;
    const Walls walls = house(
        site_, {.at = foot, .size = {58, 40, 26}, .walls = walling, .upper = c.upper_storey, .roof = {c.roof, 28}});
    if (c.upper_storey == 0) {
      timber_frame(site_, walls.left, 5);
      timber_frame(site_, walls.right, 3);
    }
    door(site_, walls.left, 0);
    window(site_, walls.right, {0, 10}, {.glass = c.light});
    // Walls of 26 and a roof of 28 make 54, and an upper storey of 19 lifts the ridge to 73. The
    // chimney and flag are placed from this sum, so it must follow the sizes given to house().
    const double ridge = 54 + c.upper_storey;
    chimney(site_, foot + Vec3{-16, -6, ridge + 6}, 30);
    flag(site_, foot + Vec3{22, 0, ridge + 26}, ridge - 4, c.colors, 22);
    haystack(site_, {18 - c.half, c.half - 22}, 10);
    if (c.wings > 0)
      house(site_, {.at = {36, -22}, .size = {30, 28, 18}, .walls = stuff::boards, .roof = {c.roof, 17}});
    // Relies on the order of Rampart: only none and fence come before palisade.
    if (c.rampart < Rampart::palisade) tree(site_, {40, -44}, 62);
  }

  void wing(Vec3 foot, Axis ridge) {
    const double height = 0.56 * c.keep_height;
    const Vec3 size = ridge == Axis::y ? Vec3{34, 40, height} : Vec3{40, 34, height};
    const Walls walls = block(site_, foot, size, c.stone);
    gabled_roof(site_, foot.raised(height), {size.x, size.y}, {c.roof, 21, ridge, 3}, c.stone);
    for (const Wall& wall : {walls.left, walls.right}) windows(site_, wall, 2, height - 18, panes_);
  }

  void keep() {
    constexpr double side = 58;
    const Vec3 foot{-12, -12}, top = foot.raised(c.keep_height);
    const Walls walls = block(site_, foot, {side, side, c.keep_height}, c.stone);
    for (const Wall& wall : {walls.left, walls.right}) windows(site_, wall, 3, c.keep_height - 22, panes_);
    door(site_, walls.left, 0);
    crenellated_top(site_, top, {side, side}, c.stone);
    // The wing is centred 45 from the middle of the keep and reaches 20 back, so it runs 4 into
    // the keep's wall at 29 and leaves no gap.
    if (c.wings > 0) wing(foot + Vec3{side / 2 + 16, -4}, Axis::x);
    if (c.wings > 1) wing(foot + Vec3{-4, side / 2 + 16}, Axis::y);
    const Vec3 corners[]{{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};
    for (int i = 0; i < c.spires; ++i)
      turret(foot + corners[i] * (side / 2 + 2), 10.5, c.keep_height + (i == 2 ? -8 : 16));
    // crown() draws the top as well as measuring it, so it must be called just once.
    flag(site_, top.raised(crown(top) + 20), c.keep_height, c.colors, 24);
  }

  /// What stands on top of the keep. Returns its height.
  double crown(Vec3 top) {
    if (c.turret == Turret::domed) {
      site_.cylinder(top, 23, c.donjon, c.stone);
      dome(site_, top.raised(c.donjon), 26, c.roof);
      return c.donjon + 30;
    }
    if (c.donjon == 0) {
      hipped_roof(site_, top.raised(4), {44, 44}, {c.roof, 28, Axis::x, 2});
      return 32;
    }
    round_tower(site_, {top, 19, c.donjon, c.stone, c.roof, 42, false, panes_});
    return c.donjon + 44;
  }

  town::Site& site_;
  const Castle& c;
  Window panes_;
};

// Leaves keep_height at 0, which makes build() choose the hall. The clamp gives one turret at
// level 3, two at 4 and three from 5 on.
Castle timber_castle(int level) {
  return {.half = 56.0 + level,
          .rampart = level < 2 ? Rampart::fence : Rampart::palisade,
          .wall_height = 16.0 + level,
          .turret = Turret::timber,
          .turrets = std::clamp(level - 2, 0, 3),
          .upper_storey = level >= 4 ? 19.0 : 0,
          .wings = level >= 3,
          .roof = level >= 6 ? stuff::shingles : stuff::thatch,
          .yard = stuff::earth};
}

}  // namespace

Castle castle_of_level(int level) {
  if (level <= 6) return timber_castle(level);
  // Counts the steps the level has reached, so a step listed twice adds two at once. With {7, 7,
  // 8}, level 7 gives 2 and hence 3 turrets, and level 8 gives 4.
  const auto reached = [level](std::initializer_list<int> steps) {
    return static_cast<int>(std::ranges::count_if(steps, [&](int step) { return level >= step; }));
  };
  return {.half = std::min(56.0 + 1.1 * level, 80.0),
          .wall_height = 17 + 0.5 * level,
          .turret = level >= 14   ? Turret::pointed
                    : level >= 11 ? Turret::round
                                  : Turret::square,
          .turrets = 1 + reached({7, 7, 8}),
          .gate_towers = level >= 17,
          .keep_height = 42 + 1.6 * level,
          .donjon = level >= 18 ? 2.0 * (level - 8) : 0,
          .wings = reached({9, 12}),
          .spires = reached({15, 16, 20, 25}),
          .banners = level >= 10,
          .stone = level >= 22 ? stuff::pale_stone : stuff::stone,
          .roof = level >= 27   ? tiles(0xeeb434)
                  : level >= 22 ? stuff::blue_tiles
                                : stuff::red_tiles,
          .yard = level >= 19 ? stuff::paving : stuff::cobbles,
          .colors = level >= 22 ? town::royal_red : town::royal_blue};
}

void build_castle(town::Site& site, const Castle& castle) { CastleBuilder(site, castle).build(); }

}  // namespace brisolt::art::world
