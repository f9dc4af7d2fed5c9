/*
 * Builds the castle from a ring wall, a gatehouse and a keep, once as a town building and once as
 * a larger picture for dialogs, both through the same function. The flag positions in the artwork
 * decide where the keep and its two flag towers stand, so that the masonry stays under the poles.
 * Other places and heights are written out and must be changed together.
 */
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

constexpr Material walling = stuff::pale_stone;
constexpr Material roofing = stuff::blue_tiles;
constexpr Window tall_window{.size = {7, 17}, .arched = true, .frame = stuff::dressed, .glass = stuff::lamplight};

void ring_wall(Model& model) {
  constexpr double radius = 132, height = 40;
  // Measured from the direction pi / 4. The first and the last corner lie about 0.27 to either
  // side of it, and the opening between them is where the gatehouse stands.
  const double angles[] = {0.27, 0.95, 1.7, 2.6, 3.68, 4.58, 5.33, 6.01};
  const auto corner = [&](std::size_t index) { return around(pi / 4 + angles[index], radius); };
  for (std::size_t index = 1; index < std::size(angles); ++index) {
    curtain_wall(model, corner(index - 1), corner(index), height, 11, walling);
    // Eight corners give seven walls but only six towers: the first and the last corner end at the
    // gatehouse.
    if (index + 1 == std::size(angles)) break;
    // The two towers next to the gate are lower and have no roof.
    const bool pointed = index != 1 && index != 6;
    round_tower(model, {corner(index), 17, pointed ? 72.0 : 60.0, walling,
                        pointed ? std::optional(roofing) : std::nullopt, 40});
  }
}

void gatehouse(Model& model) {
  model.placed({{95, 107, 0}, to_viewer}, [&] {
    const Walls walls = block(model, {}, {52, 28, 58}, walling);
    crenellated_top(model, {0, 0, 58}, {52, 28}, walling);
    gateway(model, walls.left, 0, {22, 34});
    shield(model, walls.left, {0, 47}, 11, royal_red);
    for (const double x : {-36, 36}) {
      round_tower(model, {{x, 2, 0}, 15, 74, walling, roofing, 36});
      banner(model, wall_of_round({x, 2, 0}, 15, 0), {0, 62}, {10, 28}, royal_red);
    }
  });
}

void wing(Model& model, Vec3 base, Axis ridge) {
  const Vec3 size = ridge == Axis::y ? Vec3{46, 64, 72} : Vec3{64, 46, 72};
  const Walls walls = block(model, base, size, walling);
  gabled_roof(model, base.raised(size.z), {size.x, size.y}, {roofing, 32, ridge}, walling);
  const Wall gable = ridge == Axis::y ? walls.left : walls.right;
  windows(model, gable, 2, 46, tall_window);
  // At 76 this window is above the wall's 72, in the triangle of the gable. It has to be on the
  // end that the ridge points to.
  window(model, gable, {0, 76}, arched_window);
  windows(model, ridge == Axis::y ? walls.right : walls.left, 3, 46, tall_window);
}

void keep(Model& model) {
  const Vec3 middle = below(artwork::castle_flags[0]);
  const Walls walls = block(model, middle, {96, 96, 132}, walling);
  crenellated_top(model, middle.raised(132), {96, 96}, walling);
  for (const Wall& wall : {walls.left, walls.right}) windows(model, wall, 5, 104, tall_window);
  wing(model, {-26, 54, 0}, Axis::y);
  wing(model, {54, -26, 0}, Axis::x);

  // The drum stands on the keep at 132 and ends at 158, where its roof starts. The tower also
  // starts at 132 and rises through that roof. The windows count from the ground, so 141 is within
  // the drum.
  model.cylinder(middle.raised(132), 38, 26, walling);
  model.lathe(middle.raised(158), {{43, 0}, {25, 16}}, roofing);
  for (const double turn : {0.35, -0.2, -0.8, -1.4, -1.95})
    window(model, wall_of_round(middle, 38, turn), {0, 141}, arched_window);
  round_tower(model, {middle.raised(132), 25, 78, walling, roofing, 68, true, tall_window});

  round_tower(model, {{28, 28, 0}, 18, 122, walling, roofing, 46});
  banner(model, wall_of_round({28, 28, 0}, 18), {0, 100}, {13, 40}, royal_red);
  for (const ScenePoint pole : {artwork::castle_flags[1], artwork::castle_flags[2]}) {
    round_tower(model, {below(pole), 19, 146, walling, roofing, 62, true, arched_window});
  }
  for (const ScenePoint pole : artwork::castle_flags) flagpole(model, at(pole), pole.z - 20);
}

void castle(Site& site) {
  site.round_yard(stuff::paving, 140);
  ring_wall(site);
  gatehouse(site);
  keep(site);
  tree(site, {22, 92, 0}, 62);
  tree(site, {92, 22, 0}, 58, 0xd88fa8, 3);
  // Just outside the wall's radius of 132. Adding 9 keeps the seed positive for the negative
  // angle: -0.5 gives 4.5, cut to 4.
  for (const double angle : {1.45, 2.05, 0.12, -0.5})
    bush(site, around(angle, 144), 8, 0xf06a7a, static_cast<int>(angle * 9 + 9));
}

}  // namespace

void declare_town_castle(Catalogue& catalogue) {
  declare_building(catalogue, "castle", castle, artwork::castle_frame);
  // For dialogs, as large as the pictures of the other buildings.
  catalogue.picture("town/builds/castle_1.png", 510, 540, [](Canvas& canvas) {
    Site site(canvas, {.origin = {255, 365}, .scale = 0.92});
    castle(site);
    site.finish();
  });
}

}  // namespace brisolt::art
