/*
 * Paints the figures of the town: walkers, cows, parade squads, sentries, and people or animals at
 * work on buildings. The Person constants hold looks alone; the declare functions pair them with
 * an action, a heading and a catalogue key, and a fresh model is built each time a canvas is
 * painted. A figure is positioned by the point where its feet go, not by its middle. Headings in
 * the figure views are in degrees, whereas the iso pose that turns the spinning wheel is in
 * radians.
 */
#include <fmt/format.h>

#include "art/kit/catalogue.h"
#include "art/kit/figures/beast.h"
#include "art/kit/figures/view.h"
#include "art/town/site.h"
#include "town/rules/townsfolk_routes.h"

namespace brisolt::art {
namespace {

using namespace figures;
using town::royal_blue;
using town::royal_red;

/// Sprite pixels to a design unit on a screen of 1080 by 1920.
constexpr double walker_density = 1.76;
constexpr double walker_scale = 35;

const Person guard{.dress = Dress::armour,
                   .cloth = royal_blue,
                   .head = {.hat = Hat::kettle},
                   .right = Gear::spear,
                   .left = Gear::shield,
                   .accent = royal_blue};
const Person castle_guard{.dress = Dress::armour,
                          .cloth = royal_red,
                          .head = {.hat = Hat::helmet},
                          .right = Gear::spear,
                          .left = Gear::shield,
                          .accent = royal_red,
                          .cape = royal_red};
const Person nobleman{
    .cloth = 0x8a48b8, .trousers = 0xf0e0b8, .head = {.hat = Hat::feathered, .beard = 0.3}, .cape = 0xb82c3c};
const Person lady{.dress = Dress::robe,
                  .cloth = 0xe8608c,
                  .head = {.hat = Hat::kerchief, .hat_color = 0xfff6e0, .hair = 0xe0b048},
                  .left = Gear::basket};
const Person worker{.cloth = 0xd8792c,
                    .head = {.hat = Hat::cap, .hat_color = 0x6a4a30, .beard = 0.4},
                    .right = Gear::sack,
                    .apron = 0x7a5434};
const Person peasant{.cloth = 0xf0e6c8, .trousers = 0x4a6a9a, .head = {.hat = Hat::straw}, .right = Gear::hoe};

const Person archer{.cloth = 0x3f9448, .head = {.hat = Hat::hood, .hat_color = 0x2f7438}, .left = Gear::bow};
const Person swordsman{.dress = Dress::armour,
                       .cloth = royal_red,
                       .head = {.hat = Hat::helmet},
                       .right = Gear::sword,
                       .left = Gear::shield,
                       .accent = royal_red};
const Person knight{.dress = Dress::armour,
                    .cloth = royal_blue,
                    .head = {.hat = Hat::great_helm, .hat_color = 0xfff6e0},
                    .right = Gear::spear,
                    .left = Gear::shield,
                    .accent = royal_blue};

void paint_person(Canvas& canvas, const Person& person, Motion motion, const View& view) {
  Model model;
  add_person(model, person, motion);
  draw(canvas, model, view);
}

View walker_view(const Canvas& canvas, double heading) {
  // Multiplying npc_feet_drop by walker_density turns design units into sprite pixels. Walkers and
  // cows both use this view, so they share one ground point and one scale.
  return {canvas.box().center() + Point{0, npc_feet_drop * walker_density}, walker_scale, heading};
}

void declare_walkers(Catalogue& catalogue) {
  const std::pair<const char*, Person> kinds[] = {
      {"guard", guard}, {"nobleman", nobleman}, {"woman1", lady}, {"worker", worker}, {"peasant", peasant}};
  for (const auto& kind : kinds) {
    for (const int heading : {0, 45, 90, 135, 180}) {
      // Here kind refers into a local array, but capturing by value copies the pair itself, so the
      // painter keeps its own Person after the array is gone.
      catalogue.sheet(fmt::format("town_npc.{}.{}", kind.first, heading), [=](Canvas& canvas, Frame frame) {
        // A pause rests on the third frame, so there the feet are together.
        paint_person(canvas, kind.second, {Action::walk, frame.phase() + 0.25}, walker_view(canvas, heading));
      });
    }
  }
  catalogue.sheet("town_npc.peasant.work", [](Canvas& canvas, Frame frame) {
    paint_person(canvas, peasant, {Action::work, frame.phase()}, walker_view(canvas, 135));
  });
}

void declare_cows(Catalogue& catalogue) {
  for (const Action action : {Action::walk, Action::work}) {
    for (const int heading : {45, 135}) {
      const std::string key = fmt::format("town_npc.cow.{}.{}", action == Action::walk ? "walk" : "feed", heading);
      catalogue.sheet(key, [=](Canvas& canvas, Frame frame) {
        Model model;
        add_beast(model, cow(), {action, frame.phase()});
        // The key keeps the heading 45 or 135 while the cow is drawn at 63 or 117, each 27 degrees
        // from 90. Changing the drawn angle therefore leaves the keys alone.
        draw(canvas, model, walker_view(canvas, heading < 90 ? 63 : 117));
      });
    }
  }
}

/// The squads face down the parade ground, away from the gate.
void paint_soldier(Canvas& canvas, const std::string& squad, Motion motion) {
  Model model;
  // Any name other than riders and archers gets the swordsman, so a new squad with another look
  // needs its own branch.
  if (squad == "riders") {
    Beast charger = horse(0xf0ece4, 0x8a8078);
    charger.trapping = royal_blue;
    add_rider(model, knight, charger, motion);
  } else {
    add_person(model, squad == "archers" ? archer : swordsman, motion);
  }
  // The feet go 32 pixels below the middle whatever the canvas: at 96 of 128 for soldiers on foot,
  // at 128 of 192 for riders.
  draw(canvas, model, {canvas.box().center() + Point{0, 32}, 35, 125});
}

void declare_parade(Catalogue& catalogue) {
  for (const std::string squad : {"archers", "swordsman", "riders"}) {
    const bool mounted = squad == "riders";
    catalogue.picture("town/parade/" + squad + ".png", mounted ? 160 : 80, mounted ? 192 : 128,
                      [=](Canvas& canvas) { paint_soldier(canvas, squad, {}); });
    catalogue.sheet("town_npc.parade." + squad, [=](Canvas& canvas, Frame frame) {
      paint_soldier(canvas, squad, {Action::fight, frame.phase()});
    });
  }
}

void declare_sentries(Catalogue& catalogue) {
  catalogue.picture("town/static/guard_gate1.png", 80, 104, [](Canvas& canvas) {
    // The feet are given outright here, at half the width and 12 pixels above the lower edge in
    // both sentry pictures, so a new canvas size needs a new point.
    paint_person(canvas, guard, {}, {{40, 92}, 36, 225});
  });
  catalogue.picture("town/static/guard_castle.png", 80, 112, [](Canvas& canvas) {
    paint_person(canvas, castle_guard, {}, {{40, 100}, 36, 180});
  });
}

/// Somebody at work on a building, whose feet are where the building tables expect them.
void declare_worker(Catalogue& catalogue, const std::string& key, const Person& person, Action action, double heading) {
  // The capture copies person and key. One caller passes smith, a local of declare_workers, so a
  // reference would dangle if the painter ran after that function returned.
  catalogue.sheet(key, [=](Canvas& canvas, Frame frame) {
    paint_person(canvas, person, {action, frame.phase()},
                 {canvas.box().center() + town::to_point(artwork::worker_feet), 28, heading});
  });
}

void declare_workers(Catalogue& catalogue) {
  const Person smith{.cloth = 0xd8c8a8,
                     .head = {.hair = 0x3a2418, .beard = 0.6},
                     .right = Gear::hammer,
                     .apron = 0x5c3a20,
                     .bulk = 1.15};
  declare_worker(catalogue, "town.blacksmith_1", smith, Action::work, 105);
  declare_worker(catalogue, "town.drill_yard", swordsman, Action::fight, 90);
  declare_worker(catalogue, "town.archery", archer, Action::fight, 63);
  // A horse is no Person, so it cannot go through declare_worker and has a sheet of its own with
  // the same feet point.
  catalogue.sheet("town.stables", [](Canvas& canvas, Frame frame) {
    Model model;
    add_beast(model, horse(), {Action::work, frame.phase()});
    draw(canvas, model, {canvas.box().center() + town::to_point(artwork::worker_feet), 30, 243});
  });
  catalogue.sheet("town.weaving", [](Canvas& canvas, Frame frame) {
    const Point feet = canvas.box().center() + town::to_point(artwork::worker_feet);
    const Person spinner{.dress = Dress::robe, .cloth = 0x3a80d8, .head = lady.head, .apron = 0xfff6e0};
    paint_person(canvas, spinner, {Action::work, frame.phase()}, {feet + Point{-14, -6}, 25, 117});
    // The spinning wheel is built from iso parts, so it needs an iso model and an iso draw of its
    // own. It is drawn after the spinner and lies over her where they overlap; the two stand 14
    // pixels to either side of the feet point.
    iso::Model wheel;
    for (const double x : {-6, 6}) wheel.beam({x, -2, 0}, {0, -2, 14}, 1.6, iso::stuff::timber);
    // The hub is at 14, where the two legs meet. The wheel makes a quarter turn per unit of phase,
    // so a phase of 0.5 gives 45 degrees.
    wheel.placed({{0, 0, 14}, 0, 1, frame.phase() * pi / 2}, [&] { iso::wheel(wheel, {}, 9, iso::mottled(0xe0b068)); });
    iso::draw(canvas, wheel, {.origin = feet + Point{14, 2}, .scale = artwork::resolution, .shadow = 0.2});
  });
}

}  // namespace

void declare_town_townsfolk(Catalogue& catalogue) {
  declare_walkers(catalogue);
  declare_cows(catalogue);
  declare_parade(catalogue);
  declare_sentries(catalogue);
  declare_workers(catalogue);
}

}  // namespace brisolt::art
