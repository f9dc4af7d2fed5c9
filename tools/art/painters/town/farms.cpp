/*
 * Draws two farms in layers that fit over each other: the farm with bare furrows, the crop alone
 * at four stages of ripeness, and a complete picture with both. `each_furrow` is the one source of
 * the rows, used for ploughing and for sowing, so plants stand on the ridges in whichever picture
 * they appear. `declare_farm` registers the whole set for a kind of farm.
 */
#include <fmt/format.h>

#include "art/town/crops.h"
#include "art/town/ornaments.h"
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

/// A growth picture covers only the field, which lies in front of all else on the farm.
constexpr artwork::Frame field_frame{280, 180, artwork::plot_frame.drop};

/// Calls `visit` with both ends of each furrow.
void each_furrow(const std::function<void(Vec3, Vec3)>& visit) {
  // Rows run from y -12 to 58. The two with negative y start at x 4 instead of -57, which keeps
  // them on the smaller soil patch and leaves the ground to their left for buildings.
  for (double y = -12; y < 60; y += 10) visit({y < 0 ? 4.0 : -57.0, y, 0}, {58, y, 0});
}

void ploughed_field(Site& site) {
  site.yard(mottled(0xb89860));
  site.yard(mottled(0x6f4c2c), {126, 66}, {0, 33, 0}, 5);
  site.yard(mottled(0x6f4c2c), {64, 34}, {31, -2, 0}, 5);
  each_furrow([&](Vec3 from, Vec3 to) {
    // Sinking a rod of radius 4.4 by 2.4 leaves a ridge 2 high and about 7.4 wide, so a strip of
    // flat soil remains between rows 10 apart.
    site.rod(from.raised(-2.4), to.raised(-2.4), 4.4, {0x9a6e40, Texture::mottled, 0.6});
  });
  fence(site, {{-63, 60, 0}, {-63, -10, 0}});
}

void food_farm(Site& site) {
  ploughed_field(site);
  const Vec3 hub = at(artwork::mill_hub), mill{hub.x, -38, 0};
  site.lathe(mill, {{24, 0}, {22, 20}}, stuff::stone);
  site.lathe(mill, {{22, 20}, {16, 66}}, stuff::plaster);
  for (const Ring band : {Ring{23, 19}, {17.5, 62}})
    site.cylinder(mill.raised(band.z), band.radius, 2.6, stuff::timber);
  conical_roof(site, mill.raised(65), 22, 32, stuff::red_tiles);
  // The shaft joins the mill's axis to the hub at the hub's own height, and the sails are placed
  // from the same `artwork` point.
  site.rod({mill.x, mill.y, hub.z}, hub, 3, stuff::timber);
  door(site, wall_of_round(mill, 22.5, -0.5), 0, {.size = {10, 17}});
  window(site, wall_of_round(mill, 19.5, -1.1), {0, 38}, {.size = {5, 8}, .arched = true});

  const Walls barn = house(site, {{32, -46, 0}, {50, 30, 22}, stuff::boards, 0, {}, {stuff::thatch, 20}});
  window(site, barn.right, {0, 8}, {.glass = stuff::lamplight});
  door(site, barn.left, 0, {{13, 17}, stuff::dark_boards, stuff::timber});
  for (const double x : {-4, 4}) sack(site, {x, -25 + x / 3, 0});
}

void cotton_farm(Site& site) {
  ploughed_field(site);
  const Walls home =
      house(site, {{-34, -36, 0}, {44, 48, 24}, stuff::plaster, 18, stuff::plaster, {tiles(0x4f9ab0), 26, Axis::y}});
  door(site, home.left, 0, {.size = {11, 18}});
  chimney(site, {-22, -48, 76}, 44);
  awning(site, {{26, -62, 0}}, {0, 38}, {70, 32}, stuff::thatch);
  site.box({26, -61, 0}, {68, 2, 36}, stuff::boards);
  for (const Vec3 bale : {Vec3{6, -36, 0}, {20, -35, 0}, {13, -36, 9}, {52, -44, 0}, {52, -44, 9}}) {
    site.box(bale, {12, 11, 9}, mottled(0xffffff));
    // The strap is slightly deeper and taller than the bale; at equal size its faces would
    // coincide with the cotton.
    site.box(bale, {1, 11.4, 9.2}, stuff::wood);
  }
  site.lathe({38, -29, 0}, {{5, 0}, {7, 7}}, stuff::thatch, 12);
  heap(site, {38, -29, 6}, 7, {0xffffff}, 2.2);
}

void sow(Site& site, Crop plant, double ripeness) {
  // A fresh generator with a fixed seed per call makes a picture come out the same on each run.
  Random random(3);
  each_furrow([&](Vec3 from, Vec3 to) {
    for (double x = from.x + 2; x < to.x; x += furrow_step) plant(site, {x, from.y, 0}, ripeness, random);
  });
}

/// `moving_parts` adds to the dialogs' picture what the town shows as an animation.
void declare_farm(Catalogue& catalogue, const std::string& kind, const Builder& build, Crop plant,
                  const Builder& moving_parts = {}) {
  declare_building(catalogue, kind, build);
  for (const int procent : {25, 50, 75, 100}) {
    // Yields names such as town/builds/cotton_farm_state25.png with ripeness 0.25. The captures
    // are copies, so the painter does not depend on this function's parameters.
    declare_scene(catalogue, fmt::format("town/builds/{}_state{}.png", kind, procent), field_frame,
                  [=](Site& site) { sow(site, plant, procent / 100.0); });
  }
  declare_scene(catalogue, "town/builds/" + kind + "_1.png", artwork::plot_frame, [=](Site& site) {
    build(site);
    sow(site, plant, 1);
    // Cotton passes no moving parts, so the builder may be empty and has to be tested before it is
    // called.
    if (moving_parts) moving_parts(site);
  });
}

}  // namespace

void declare_town_farms(Catalogue& catalogue) {
  declare_farm(catalogue, "food_farm", food_farm, wheat,
               [](Site& site) { mill_sails(site, at(artwork::mill_hub), 0.5); });
  declare_farm(catalogue, "cotton_farm", cotton_farm, cotton);
}

}  // namespace brisolt::art
