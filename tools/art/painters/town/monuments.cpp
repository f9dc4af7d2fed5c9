/*
 * Builds two statues, two market scenes, a park and a timber yard, and registers each as a picture
 * under town/static with a frame of its own. Parts are stacked by hand, so the height given to a
 * pedestal and the level of the figure above it must agree. For the statues robed_figure supplies
 * the body, and arms, sword and wings are added in the figure's own coordinates.
 */
#include "art/town/ornaments.h"
#include "art/town/site.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

constexpr Material marble = mottled(0xf8f4ea);

void pedestal(Model& model, Vec3 foot, double side, double height) {
  model.box(foot, {side * 1.25, side * 1.25, height * 0.2}, stuff::dressed);
  model.box(foot, {side, side, height}, stuff::pale_stone);
  // The cap fills the top 14 percent and ends exactly at foot plus height, which is the level
  // where the statues are placed.
  model.box(foot.raised(height * 0.86), {side * 1.2, side * 1.2, height * 0.14}, stuff::dressed);
}

void knight_statue(Site& site) {
  pedestal(site, {}, 10, 10);
  site.placed({{0, 0, 10}, -1.2, 0.78}, [&] {
    robed_figure(site, marble);
    for (const double side : {-1, 1}) site.rod({side * 4, 0, 22}, {0, 6, 16}, 1.4, marble);
    site.beam({0, 6.4, 0}, {0, 6.4, 19}, 1.3, stuff::steel);
    site.beam({-3, 6.4, 14}, {3, 6.4, 14}, 1.1, stuff::gold);
  });
}

void wing(Model& model, double side) {
  // As t goes from 0 to 1 the bone rises along a curve, for side 1 from x 2, z 22 to x 14, z 34.
  const auto bone = [side](double t) { return Vec3{side * (2 + 12 * t), -2, 22 + 15 * t - 3 * t * t}; };
  for (int feather = 0; feather < 9; ++feather) {
    // Squaring t keeps the inner feathers hanging and spreads the outer ones quickly: the droop is
    // -1.35 at the body, still -0.95 halfway and 0.25 at the tip. For the other side the pose is
    // turned by pi, so the same tilt gives the mirrored wing.
    const double t = feather / 8.0, droop = mix(-1.35, 0.25, t * t);
    model.placed({bone(t), side > 0 ? 0 : pi, 1, quarter - droop}, [&] { model.ball({0, 0, 4.6}, 1.35, marble, 4.2); });
    if (feather > 0) model.rod(bone(t - 0.125), bone(t), 1.4, marble);
  }
}

void angel_statue(Site& site) {
  site.cylinder({}, 30, 3, stuff::dressed, 8);
  flower_bed(site, {0, 0, 3}, 23, 0xf0586a);
  pedestal(site, {0, 0, 3}, 18, 42);
  // The 45 is the 3 of the round base plus the 42 of the pedestal; change either alone and the
  // figure floats or sinks.
  site.placed({{0, 0, 45}, to_viewer, 1.9}, [&] {
    robed_figure(site, marble);
    for (const double side : {-1, 1}) {
      wing(site, side);
      site.rod({side * 3.6, 0, 22}, {side * 3.4, 3, 17.5}, 1.2, marble);
      site.rod({side * 3.4, 3, 17.5}, {0, 5, 18}, 1, marble);
    }
    site.beam({0, 5.8, 1}, {0, 5.8, 20}, 1.1, stuff::gold);
    site.beam({-2.8, 5.8, 15.6}, {2.8, 5.8, 15.6}, 0.9, stuff::gold);
    for (int bead = 0; bead < 16; ++bead) site.ball(around(bead * tau / 16, 3).raised(32.5), 0.6, stuff::gold);
  });
}

void fruit_stalls(Site& site) {
  stall(site, {{-20, 4, 0}, 0, 1.15}, royal_red, 0x78b838);
  stall(site, {{20, 4, 0}, 0, 1.15}, 0x3f9448, 0xe04030);
  sack(site, {0, 26, 0});
  barrel(site, {44, -4, 0});
}

void merchants_tent(Site& site) {
  tent(site, {-16, -6, 0}, 25, royal_blue);
  stall(site, {{30, -14, 0}, -quarter, 1.1}, 0xe8a820, 0x9a48b8);
  stores(site, {8, 30, 0});
}

void park(Site& site) {
  site.round_yard(stuff::paving, 56);
  tree(site, {-44, -18, 0}, 96, summer_leaves, 5);
  tree(site, {-10, -48, 0}, 82, 0xe0a038, 6);
  fountain(site, {8, 8, 0}, 30);
  bench(site, {{-22, 48, 0}});
  bench(site, {{48, -20, 0}, quarter});
  for (const Vec3 foot : {Vec3{-46, 30}, {30, -46}}) bush(site, foot, 8, 0xf06a7a);
}

void timber_yard(Site& site) {
  site.yard(stuff::earth, {84, 84});
  site.box({-8, -35, 0}, {56, 2, 36}, stuff::boards);
  awning(site, {{-8, -36, 0}}, {0, 40}, {60, 28}, stuff::shingles);
  log_pile(site, {{-18, -16, 0}, quarter, 1.1});
  log_pile(site, {{-14, 24, 0}, 0, 1.2}, 5);
  crane(site, {{30, -16, 0}, 1.9}, 72);
  stores(site, {28, 24, 0});
}

}  // namespace

void declare_town_monuments(Catalogue& catalogue) {
  const auto add = [&](const std::string& name, artwork::Frame frame, const Builder& build) {
    declare_scene(catalogue, "town/static/" + name + ".png", frame, build);
  };
  add("statue1", {70, 56, 18}, knight_statue);
  add("angel_statue", {200, 190, 68}, angel_statue);
  add("market1", {180, 140, 28}, fruit_stalls);
  add("market2", {200, 160, 34}, merchants_tent);
  add("decor1", {260, 240, 58}, park);
  add("decor2", {220, 160, 32}, timber_yard);
}

}  // namespace brisolt::art
