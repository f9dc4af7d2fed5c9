/*
 * Paints an active and an inactive picture for each of three kinds of building slot, and a
 * numbered shield for each level from 0 to 30. A slot picture starts as a model of the plot with a
 * signboard; when that is finished, a green roundel with a hammer or an iron one with a padlock is
 * painted on the canvas over the board. The painters capture by value, so each keeps the kind,
 * state or level it was declared with.
 */
#include <fmt/format.h>

#include "art/kit/glyph.h"
#include "art/kit/lettering.h"
#include "art/town/site.h"
#include "town/rules/town_places.h"

namespace brisolt::art {
namespace {

using namespace iso;
using namespace town;

constexpr double half = 54;
constexpr double sign_scale = 1.3;
constexpr int highest_level = 30;
// The corners go round the square in order, since open_plot joins each one to the next and the
// last back to the first.
const Vec3 corners[] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};

Material ground_of(SlotKind kind) {
  if (kind == SlotKind::farm) return mottled(0x8a6238);
  return kind == SlotKind::work ? mottled(0xb89a68) : stuff::paving;
}

/// A board on two posts; its emblem is painted on afterwards.
void signboard(Model& model) {
  model.placed({{}, to_viewer, sign_scale}, [&] {
    for (const double x : {-10, 10}) model.box({x, 0, 0}, {2.6, 2.6, 36}, stuff::timber);
    model.box({0, 1.6, 12}, {28, 1.6, 22}, planks(0xffe2a4, 1.5));
  });
}

void open_plot(Site& site, SlotKind kind) {
  site.yard(stuff::earth, {126, 126});
  site.yard(ground_of(kind), {2 * half, 2 * half}, {}, 4);
  for (int side = 0; side < 4; ++side) {
    const Vec3 from = corners[side], to = corners[(side + 1) % 4];
    if (kind == SlotKind::func) {
      site.beam(from, to, 6, stuff::stone);
      site.box(from, {10, 10, 8}, stuff::dressed);
    } else {
      site.box(from, {2.8, 2.8, 13}, stuff::wood);
      site.rod(from.raised(9), to.raised(9), 0.5, stuff::linen);
    }
  }
  if (kind == SlotKind::farm) {
    // The ridges are rods sunk in the ground: with the centre at -3 and a radius of 4.6, just 1.6
    // shows. They lie 11 apart from -44 to 44, nine in all.
    for (double y = -44; y < 50; y += 11) site.rod({-47, y, -3}, {47, y, -3}, 4.6, mottled(0xa07444));
    sack(site, {-40, 44, 0});
  } else if (kind == SlotKind::work) {
    log_pile(site, {{-30, 34, 0}}, 3);
    stores(site, {34, -34, 0});
  } else {
    for (const Vec3 stone : {Vec3{36, -36}, {25, -38}, {31, -37, 7}, {-36, 34}})
      site.box(stone, {9, 9, 7}, stuff::dressed);
  }
}

void overgrown_plot(Site& site, SlotKind kind) {
  site.yard(mottled(0x86a048), {118, 118}, {}, 30);
  site.yard(ground_of(kind), {54, 44}, {6, 8, 0}, 20);
  for (int index = 0; index < 4; ++index) {
    bush(site, around(index * 1.5 + 2.2, 42), 9.0 + index % 2 * 3, {}, index);
    rock(site, around(index * 1.6 - 0.1, 38 + index * 3), {9, 7, 6.0 + index * 2}, index);
  }
  site.cylinder({30, 34, 0}, 5, 5, planks(0x855a34, 0.5));
  // This disc is 0.2 taller and 1 unit narrower than the stump, so pale cut wood shows inside a
  // rim of bark.
  site.cylinder({30, 34, 0}, 4, 5.2, mottled(0xf2cf8e));
}

void paint_slot(Canvas& canvas, SlotKind kind, bool active) {
  // Place 5 sets the scale for every kind and state, so find_slot_place(5) must yield a place.
  const double scale = 1 / slot_picture_scale(find_slot_place(5)->category, 5);
  const View view{.origin = canvas.box().center() + Point{0, artwork::plot_frame.drop * scale}, .scale = scale};
  Site site(canvas, view);
  (active ? open_plot : overgrown_plot)(site, kind);
  signboard(site);
  site.finish();
  // The board spans heights 12 to 34, so its middle is 23. The point is multiplied by sign_scale
  // because signboard places its parts at that scale; without it the emblem would sit too low.
  const Box roundel = Box::around(view.to_canvas(Vec3{1.8, 1.8, 23} * sign_scale), 31 * scale, 31 * scale);
  canvas.shape(ellipse(roundel), lit(roundel, active ? palette::green : palette::iron));
  canvas.bevel(ellipse(roundel), 3);
  canvas.shape(glyph(active ? "flat-hammer" : "padlock", roundel.scaled(0.66)), 0xfff6dc, 1);
}

void paint_level_badge(Canvas& canvas, int level) {
  const Path shield = svg("M14 14Q32 14 48 5Q64 14 82 14V46Q82 74 48 90Q14 74 14 46Z");
  canvas.layer({.shadow = {3, {1, 2}}}, [&] { canvas.shape(shield, lit(shield.bounds(), palette::gold, 0.4), 2); });
  canvas.bevel(shield, 3);
  const Path field = shield.scaled(0.82, {48, 46});
  canvas.shape(field, vertical(field.bounds(), 0x4a7cc8, 0x223c78), 1);
  const Path digits = lettering(std::to_string(level), Box::around({48, 44}, 44, 32), Face::sans_bold);
  canvas.shape(digits, 0xfffaea, 2);
}

}  // namespace

void declare_town_slots(Catalogue& catalogue) {
  for (const SlotKind kind : {SlotKind::func, SlotKind::work, SlotKind::farm}) {
    for (const bool active : {true, false}) {
      catalogue.picture(slot_picture(kind, active), slot_picture_width, slot_picture_height,
                        [=](Canvas& canvas) { paint_slot(canvas, kind, active); });
    }
  }
  for (int level = 0; level <= highest_level; ++level) {
    catalogue.picture(fmt::format("town/level/{}.png", level), 96, 96,
                      [=](Canvas& canvas) { paint_level_badge(canvas, level); });
  }
}

}  // namespace brisolt::art
