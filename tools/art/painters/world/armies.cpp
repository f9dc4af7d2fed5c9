/*
 * Draws the armies and caravans of the world map, mostly as animated sheets. Each sheet's painter
 * takes the phase of its frame, builds the figures into a fresh model and draws it through a view
 * from view_at. That view enlarges everything by as much as the map will shrink it, so the zoom
 * given must be the one the map uses for that kind of sheet. The liveries alone tell one idle
 * squad from another.
 */
#include "art/kit/catalogue.h"
#include "art/kit/effects.h"
#include "art/kit/figures/cart.h"
#include "art/kit/figures/view.h"
#include "art/world/squad.h"

namespace brisolt::art {
namespace {

using namespace figures;

/// The map shows a marching figure at 0.65, a fighting one at 0.6 and a standing one at 1; the men keep their size.
constexpr double kMapPixelsPerUnit = 28;
constexpr double kMarchZoom = 0.65;
constexpr double kFightZoom = 0.6;
/// The squad stands this far below its point on the map, between its flag and its name.
constexpr double kGroundOffset = 28;

// Divides every measure by the zoom, which must not be zero. At 0.65 a unit takes about 43 pixels
// and the ground lies about 43 below the middle; shown at 0.65, both come back to 28. The outline
// is widened likewise, to about 1.3.
View view_at(const Canvas& canvas, double zoom, double heading) {
  return {.at = canvas.box().center() + Point{0, kGroundOffset / zoom},
          .scale = kMapPixelsPerUnit / zoom,
          .heading = heading,
          .outline = 0.85 / zoom};
}

void paint_squad(Canvas& canvas, const Livery& livery, Motion motion, const View& view) {
  Model model;
  add_squad(model, livery, motion);
  draw(canvas, model, view);
}

void paint_caravan(Canvas& canvas, Frame frame, int heading) {
  const Person merchant{.cloth = palette::purple,
                        .head = {.hat = Hat::turban, .hat_color = palette::snow, .beard = 0.4}};
  Model model;
  add_cart(model, {.awning = palette::red, .driver = merchant}, {Action::walk, frame.phase()});
  draw(canvas, model, view_at(canvas, kMarchZoom, heading));
}

void paint_melee(Canvas& canvas, Frame frame) {
  constexpr Livery foe{.cloth = 0xa82c2c, .flag = 0x30303a, .steel = 0x848c9a, .horse = 0x4a3a34};
  Model model;
  both_sides([&](double side) {
    // The two yaws differ by half a turn, so the squads face each other. The 0.25 added to both
    // turns the whole fight a little.
    model.on({.at = {1.95 * side, 0.25 * side, 0}, .yaw = -side * pi / 2 + 0.25}, [&] {
      // With sides of -1 and 1 the squads are half a cycle apart, so they do not strike in step.
      // The phase handed on can therefore be below 0.
      add_squad(model, side < 0 ? Livery{} : foe, {Action::fight, frame.phase() + 0.25 * side});
    });
  });
  const View view = view_at(canvas, kFightZoom, 0);
  draw(canvas, model, view);
  for (const int i : {0, 1}) {
    // The two flashes take turns: the first shows in the first half of the cycle, at its largest
    // at 0.25, and the second in the other half, at its largest at 0.75.
    const double flash = std::sin((frame.phase() + 0.5 * i) * tau);
    // Placed in pixels from the squads' ground point and painted after the model, so that the
    // sparks lie over the men.
    if (flash > 0) sparkle(canvas, view.at + Point{14.0 - 28 * i, -26.0 - 44 * i}, 22 * flash);
  }
}

}  // namespace

void declare_world_armies(Catalogue& catalogue) {
  // Seven headings from 0 to 180. The number is part of each sheet's name, so another step would
  // change the names too.
  for (int heading = 0; heading <= 180; heading += 30) {
    const std::string angle = std::to_string(heading);
    catalogue.sheet("battle.army." + angle, [=](Canvas& canvas, Frame frame) {
      paint_squad(canvas, {}, {Action::walk, frame.phase()}, view_at(canvas, kMarchZoom, heading));
    });
    catalogue.sheet("battle.army.a" + angle, [=](Canvas& canvas, Frame frame) {
      paint_squad(canvas, {}, {Action::fight, frame.phase()}, view_at(canvas, kFightZoom, heading));
    });
    catalogue.sheet("battle.caravan." + angle,
                    [=](Canvas& canvas, Frame frame) { paint_caravan(canvas, frame, heading); });
  }

  constexpr int standing_heading = 135;
  // The values are given by position and must follow the order of Livery's fields. One left out
  // keeps its default, as the fourth does in idle1.
  const std::pair<std::string, Livery> idles[]{{"idle", {}},
                                               {"idle1", {0xf2ead8, 0x2f6fc4, palette::gold}},
                                               {"idle2", {0x34303c, 0x8548b5, 0x6b7482, 0x3c3438}},
                                               {"idle3", {0x3f8a3a, 0xe6a82a, palette::bronze, 0x9a6234}}};
  for (const auto& [name, livery] : idles) {
    catalogue.sheet("battle.army." + name, [livery = livery](Canvas& canvas, Frame frame) {
      paint_squad(canvas, livery, {Action::idle, frame.phase()}, view_at(canvas, 1, standing_heading));
    });
  }
  catalogue.sheet("battle.army.pvp", paint_melee);
  // The guide's icon for armies, drawn at 0.0011 of a row's width to a pixel.
  catalogue.picture("animations/battle/army/idle.png", 188, 188,
                    [](Canvas& canvas) { paint_squad(canvas, {}, {}, view_at(canvas, 1, standing_heading)); });
}

}  // namespace brisolt::art
