/*
 * Builds the town's static scenery, from cottages and farm buildings to a lighthouse and a
 * cathedral, and registers the scenes as pictures. Smaller houses pass the walls returned by
 * `house` to `furnish`, which fits a door and windows to their widths, and then add a chimney and
 * props at fixed coordinates. Those coordinates do not follow the house, so a change of its size
 * or roof calls for a look at what stands on or beside it.
 */
#include "art/town/ornaments.h"
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

constexpr Window cottage_window{.glass = stuff::lamplight, .shutters = 0x3f7a58, .flowers = true};

/// A door and windows for a ground floor, the door on its left wall.
void furnish(Model& model, const Walls& walls) {
  door(model, walls.left, -walls.left.width * 0.2, {.size = {11, 18}});
  window(model, walls.left, {walls.left.width * 0.22, 9}, cottage_window);
  // A right wall gets its second window above a width of 44; at exactly 44 it still has one.
  windows(model, walls.right, walls.right.width > 44 ? 2 : 1, 9, cottage_window);
}

void gabled_townhouse(Site& site) {
  furnish(site, house(site, {{}, {46, 58, 26}, stuff::stone, 26, stuff::plaster, {stuff::red_tiles, 34, Axis::y}}));
  dormer(site, {12, 2, 58}, Axis::x, stuff::red_tiles);
  chimney(site, {-8, -14, 94}, 60);
  barrel(site, {29, 22, 0});
  bush(site, {-26, 33, 0}, 6, 0xf06a7a);
}

void turreted_townhouse(Site& site) {
  furnish(site, house(site, {{}, {62, 42, 26}, stuff::pale_stone, 24, mottled(0xf2c8a8), {stuff::slates, 30}}));
  round_tower(site, {{-30, 16, 0}, 11, 66, stuff::pale_stone, stuff::slates, 30, false, arched_window});
  chimney(site, {16, -8, 90}, 56, 8, stuff::brick);
  bush(site, {38, 14, 0}, 6, 0xffffff);
}

void merchant_house(Site& site) {
  const Walls shop = house(site, {{}, {64, 44, 26}, stuff::brick, 24, stuff::plaster, {stuff::green_tiles, 28}});
  furnish(site, shop);
  awning(site, shop.left, {14, 25}, {28, 12}, striped(royal_red, stuff::linen.color));
  dormer(site, {0, 11, 55}, Axis::y, stuff::green_tiles);
  chimney(site, {-18, -6, 86}, 56);
  crate(site, {39, 10, 0});
}

void cottage(Site& site, const Roof& roof, const Material& walls) {
  // The longer side follows the ridge, so the footprint turns with the roof. The chimney below is
  // fixed at height 56, which leaves room for roofs less than 32 high on walls of 24.
  const Vec3 size = roof.ridge == Axis::x ? Vec3{52, 34, 24} : Vec3{38, 48, 24};
  furnish(site, house(site, {{}, size, walls, 0, {}, roof}));
  chimney(site, {-6, -6, 56}, 30, 7);
}

void farmstead(Site& site) {
  furnish(site, house(site, {{-4, -8, 0}, {60, 40, 26}, stuff::plaster, 0, {}, {stuff::thatch, 32, Axis::x, 6}}));
  chimney(site, {-16, -10, 68}, 36);
  bush(site, {-38, 18, 0}, 8, 0xffd84a);
  haystack(site, {42, -10, 0});
  log_pile(site, {{-14, 28, 0}, 0, 0.7}, 3);
}

void barnyard(Site& site) {
  const Walls barn = house(site, {{0, -16, 0}, {46, 54, 30}, planks(0xb0503a), 0, {}, {stuff::shingles, 28, Axis::y}});
  door(site, barn.left, 0, {{20, 25}, stuff::dark_boards, stuff::linen});
  windows(site, barn.right, 2, 13, {.frame = stuff::linen});
  site.cylinder({-38, 0, 0}, 13, 48, stuff::stone);
  conical_roof(site, {-38, 0, 48}, 17, 22, stuff::thatch);
  cart(site, {{36, 14, 0}, 2}, {0xf08a28});
}

void watchtower(Site& site) {
  round_tower(site, {{}, 21, 82, stuff::stone, stuff::red_tiles, 52, true});
  banner(site, wall_of_round({}, 21), {0, 70}, {11, 28}, royal_blue);
  door(site, wall_of_round({}, 22.5, -0.2), 0, {.size = {10, 18}});
}

void lighthouse(Site& site) {
  // Eight steps of 0.8 radians end at 5.6, short of a full turn of about 6.28, so the last rock
  // does not land on the first. Heights cycle through 9, 12 and 15.
  for (int stone = 0; stone < 8; ++stone) rock(site, around(stone * 0.8, 21), {11, 11, 9.0 + stone % 3 * 3}, stone);
  site.cylinder({}, 21, 20, stuff::stone);
  constexpr int bands = 5;
  for (int band = 0; band < bands; ++band) {
    // Gives the tower's radius and height at a band's edge. A band ends where the next one starts,
    // so the stripes meet; each is 18.4 high and 1.2 narrower at its top. The factor 1.0 prevents
    // an integer division that would yield 0 for edges below 5.
    const auto ring = [](int edge) { return Ring{mix(18, 12, 1.0 * edge / bands), mix(20, 112, 1.0 * edge / bands)}; };
    site.lathe({}, {ring(band), ring(band + 1)}, masonry(band % 2 == 0 ? 0xfff8ea : 0xd84a38, 0.8));
    // Windows go into the pale bands 0, 2 and 4, with sills at 24, 60.8 and 97.6. Taking 0.6 off
    // the radius allows for half of a band's taper.
    if (band % 2 == 0) window(site, wall_of_round({}, ring(band).radius - 0.6), {0, ring(band).z + 4}, arrow_slit);
  }
  site.lathe({0, 0, 108}, {{12, 0}, {18, 5}, {18, 7}, {0, 7}}, stuff::dressed);
  site.cylinder({0, 0, 115}, 9, 16, glowing(0xffe890));
  for (int post = 0; post < 8; ++post) {
    const double angle = post * tau / 8 + 0.4;
    site.rod(around(angle, 9.4).raised(115), around(angle, 9.4).raised(131), 0.7, stuff::iron);
    site.rod(around(angle, 17).raised(115), around(angle, 17).raised(122), 0.5, stuff::iron);
    // The rail runs on to the angle of the next post, and eight such pieces close the ring. Radius
    // 17 keeps it inside the gallery floor of 18.
    site.rod(around(angle, 17).raised(122), around(angle + tau / 8, 17).raised(122), 0.5, stuff::iron);
  }
  conical_roof(site, {0, 0, 132}, 14, 18, stuff::red_tiles);
}

void cathedral(Site& site) {
  constexpr Material stone = stuff::pale_stone, roofing = tiles(0x56789c);
  constexpr Window stained{.size = {7, 28}, .arched = true, .frame = stuff::dressed, .glass = glowing(0x5a7ce0)};
  site.yard(stuff::paving, {132, 156});
  const Walls nave = block(site, {0, -6, 0}, {52, 124, 92}, stone);
  gabled_roof(site, {0, -6, 92}, {52, 124}, {roofing, 40, Axis::y}, stone);
  windows(site, nave.right, 6, 66, {.size = {6, 18}, .arched = true, .frame = stuff::dressed, .glass = stained.glass});
  // One block, pushed through the nave, forms the aisles on both sides: 96 against 52 leaves 22
  // showing on each. With its roof it reaches 48 + 26 = 74, below the nave's walls of 92.
  const Walls aisle = block(site, {0, -16, 0}, {96, 96, 48}, stone);
  gabled_roof(site, {0, -16, 48}, {96, 96}, {roofing, 26, Axis::y}, stone);
  windows(site, aisle.right, 4, 12, stained);
  for (double y = -64; y < 20; y += 24) {
    site.box({51, y, 0}, {8, 5, 56}, stone);
    site.lathe({51, y, 56}, {{5, 0}, {0, 17}}, stuff::dressed, 4);
    // The flying buttress ends at x 26, half the nave's width of 52, so it has to change along
    // with the nave.
    site.beam({50, y, 54}, {26, y, 82}, 3, stuff::dressed);
  }
  for (const double x : {-37, 37}) {
    const Walls tower = block(site, {x, 46, 0}, {30, 30, 150}, stone);
    for (const double z : {50, 100, 147}) site.box({x, 46, z}, {34, 34, 3}, stuff::dressed);
    for (const Wall& wall : {tower.left, tower.right}) {
      for (const double sill : {14, 62}) window(site, wall, {0, sill}, stained);
      for (const double along : {-5, 5}) arch(site, wall, {along, 112}, {6, 26}, 0.8, stuff::darkness);
    }
    conical_roof(site, {x, 46, 151}, 18, 78, roofing, 8);
    for (int corner = 0; corner < 4; ++corner) {
      // A distance of 20 on the diagonal is about 14.1 along each axis, which puts the pinnacles
      // just inside the corners of a tower 30 wide.
      site.lathe(Vec3{x, 46, 150} + around(pi / 4 + corner * quarter, 20), {{3.4, 0}, {3.4, 8}, {0, 22}},
                 stuff::dressed, 4);
    }
  }
  arch(site, nave.left, {0, 0}, {34, 48}, 1, stuff::dressed);
  door(site, nave.left, 0, {.size = {22, 38}});
  disc(site, nave.left, {0, 74}, 16, 1, stuff::dressed);
  disc(site, nave.left, {0, 74}, 13.5, 1.2, glowing(0x30407c));
  for (int petal = 0; petal < 8; ++petal) {
    // Petals reach from 5.8 to 12.2 from the centre, between the middle disc of 4.4 and the glass
    // edge of 13.5. They touch neither that disc nor each other, so they can share its 1.4; the
    // discs beneath have 1.2 and 1.
    disc(site, nave.left, Point{0, 74} + polar(petal * tau / 8, 9), 3.2, 1.4,
         glowing(petal % 2 == 0 ? 0xf0586a : 0x78b4ff));
  }
  disc(site, nave.left, {0, 74}, 4.4, 1.4, stuff::lamplight);
  round_tower(site, {{0, -34, 120}, 9, 42, stone, roofing, 56, false, arched_window});
}

}  // namespace

void declare_town_houses(Catalogue& catalogue) {
  // Supplies the common folder and extension: "house1" becomes town/static/house1.png.
  const auto add = [&](const std::string& name, artwork::Frame frame, const Builder& build) {
    declare_scene(catalogue, "town/static/" + name + ".png", frame, build);
  };
  add("house1", {220, 180, 50}, gabled_townhouse);
  add("house2", {220, 180, 50}, turreted_townhouse);
  add("house3", {220, 174, 48}, merchant_house);
  add("house4", {170, 110, 26}, [](Site& site) { cottage(site, {stuff::shingles, 22}, stuff::plaster); });
  add("house5", {170, 110, 26}, [](Site& site) { cottage(site, {stuff::red_tiles, 24, Axis::y}, stuff::stone); });
  add("farm_houses1", {220, 160, 40}, farmstead);
  add("farm_houses2", {170, 130, 30}, [](Site& site) {
    cottage(site, {stuff::thatch, 26, Axis::y, 6}, stuff::plaster);
  });
  add("farm_houses3", {220, 160, 40}, barnyard);
  add("tower1", {220, 200, 74}, watchtower);
  add("lighthouse", {220, 224, 82}, lighthouse);
  add("cathedral", {460, 400, 118}, cathedral);
}

}  // namespace brisolt::art
