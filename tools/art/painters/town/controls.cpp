// The buttons, timers and signs that lie over the town.

#include "art/kit/glyph.h"
#include "art/kit/interface.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

using Emblem = std::function<void(Canvas&, Box)>;

/// The bow on which the three labelled buttons sit; it is open towards the building.
void button_base(Canvas& canvas) {
  const Box box = canvas.box();
  const Point center = box.at(0.1, 0.485);
  const auto bow = [&](double across, double down) {
    return Path().arc(center, {box.w * across, box.h * down}, -1.05, 1.05);
  };
  const Path band = bow(0.72, 0.47).arc(center, {box.w * 0.3, box.h * 0.36}, 1.05, -1.05).close();
  canvas.fill(band, horizontal(box, Color{0x141a26, 0.35}, Color{0x141a26, 0.9}));
  wire(canvas, bow(0.72, 0.47), material::trim, 8);
  for (const double angle : {-1.05, 1.05}) {
    stud(canvas, center + Point{std::cos(angle) * box.w * 0.72, std::sin(angle) * box.h * 0.47}, 10);
  }
}

/// A balloon that points down at its building and shows what waits there.
void collect_balloon(Canvas& canvas, Color color, const Emblem& emblem) {
  const Box disc = canvas.box().part(0.09, 0.06, 0.82, 0.82);
  canvas.soft(ellipse(disc.inset(4)), {0xfff3a0, 1}, 9);
  emboss(canvas, polygon({disc.at(0.3, 0.86), disc.at(0.7, 0.86), canvas.box().at(0.5, 0.98)}), material::trim);
  round_button(canvas, disc, {.color = color});
  emblem(canvas, disc.scaled(0.66).moved({0, -disc.h * 0.015}));
}

Emblem glyph_emblem(std::string name, Material material) {
  return [name = std::move(name), material](Canvas& canvas, Box box) {
    emboss(canvas, glyph(name, box.scaled(0.94)), material, {.shadow = 3});
  };
}

void declare_collect_button(Catalogue& catalogue, const std::string& name, Color color, const Emblem& emblem,
                            bool with_pressed = true) {
  // Shown at about half its size.
  constexpr int side = 300;
  const std::string stem = "town/buttons/" + name;
  catalogue.picture(stem + ".png", side, side, [=](Canvas& canvas) { collect_balloon(canvas, color, emblem); });
  if (!with_pressed) return;
  catalogue.picture(stem + "_down.png", side, side, [=](Canvas& canvas) {
    canvas.layer({.tint = palette::black.alpha(0.3)}, [&] { collect_balloon(canvas, color, emblem); });
  });
}

void declare_round_button(Catalogue& catalogue, const std::string& name, int side, Button style) {
  for (const bool pressed : {false, true}) {
    style.pressed = pressed;
    catalogue.picture("town/buttons/" + name + (pressed ? "_down.png" : ".png"), side, side,
                      [=](Canvas& canvas) { round_button(canvas, canvas.box(), style); });
  }
}

void declare_labelled_buttons(Catalogue& catalogue) {
  // Shown at 0.74 of their size, on a base shown at 0.67 of its own.
  const auto declare = [&](const std::string& name, Color color, const std::string& released = "") {
    const std::string stem = "town/buttons/build_btn_" + name;
    declare_button(catalogue, stem + released + ".png", stem + "_down.png", 330, 120, {.color = color});
  };
  // One family around every building: the button named green is green, and the rest lead on to a window.
  declare("up", role::neutral);
  declare("up_funct", role::neutral);
  declare("midle_green", face::green, "_up");
  declare("midle_producing", role::neutral);
  declare("midle_recruting", role::neutral);
  declare("dwn", role::neutral);
  catalogue.picture("town/buttons/build_base.png", 400, 470, button_base);
}

void declare_collect_buttons(Catalogue& catalogue) {
  declare_collect_button(catalogue, "food_crop", 0x9a4a1c, glyph_emblem("wheat", material::gold));
  declare_collect_button(catalogue, "cotton_crop", face::purple, glyph_emblem("cotton-flower", material::ivory));
  declare_collect_button(catalogue, "take_guild", face::teal, glyph_emblem("mine-wagon", material::gold));
  declare_collect_button(catalogue, "btn_collect", face::crimson,
                         [](Canvas& canvas, Box box) { crossed_swords(canvas, box); });
  declare_collect_button(
      catalogue, "btn_take_metal", face::blue, [](Canvas& canvas, Box box) { ingots(canvas, box, material::silver); },
      false);
  declare_collect_button(
      catalogue, "btn_take_cloth", face::blue,
      [](Canvas& canvas, Box box) { cloth_bolt(canvas, box, 0xf0e2c0, face::crimson); }, false);
}

void gear(Canvas& canvas) {
  constexpr int teeth = 12;
  const Point center = canvas.box().center();
  const double radius = canvas.box().w * 0.46;
  Path outline;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    for (const auto& [turn, reach] : {Point{0, 0.82}, {0.12, 1}, {0.42, 1}, {0.54, 0.82}}) {
      outline.line(center + polar((tooth + turn) * tau / teeth, radius * reach));
    }
  }
  emboss(canvas, outline.close(), material::bronze);
}

/// The bar that the game lays into the groove of its time plates ("interface/nine/time"); it stops short of the
/// groove's rim.
void bar_of_time(Canvas& canvas, Color color) {
  const Box box = canvas.box();
  bar_fill(canvas, box.inset(box.h * 0.05, box.h * 0.05), color);
}

void declare_timers(Catalogue& catalogue) {
  // The bars of a building's timer, 2.9 by 0.9 of 0.03 of the screen's height.
  catalogue.picture("town/timer/bg_timer_build.png", 174, 54, [](Canvas& canvas) { bar_of_time(canvas, 0x3fa86a); });
  catalogue.picture("town/timer/bg_timer_production.png", 174, 54,
                    [](Canvas& canvas) { bar_of_time(canvas, 0xe0a030); });
  catalogue.picture("town/timer/gear_production.png", 160, 160, gear);
  declare_round_button(catalogue, "btn_force", 128, {.color = face::blue, .glyph = "fast-forward-button"});
}

void resting_tools(Canvas& canvas) {
  const Box box = canvas.box();
  emboss(canvas, glyph("flat-hammer", box.part(0.1, 0.26, 0.62, 0.62)), material::iron, {.shadow = 2});
  emboss_text(canvas, "z", box.part(0.5, 0.26, 0.16, 0.16), material::ivory);
  emboss_text(canvas, "Z", box.part(0.66, 0.14, 0.2, 0.22), material::ivory);
}

void declare_queue(Catalogue& catalogue) {
  catalogue.picture("town/interface/circle.png", 160, 160,
                    [](Canvas& canvas) { round_button(canvas, canvas.box(), {.color = face::slate}); });
  catalogue.picture("town/interface/axe_zzzz.png", 128, 128, resting_tools);
  // The builders' time, in the same plate as a building's, 1.3 by 0.35 of a circle 0.08 of the screen's height.
  catalogue.picture("town/interface/background_timer.png", 200, 54,
                    [](Canvas& canvas) { bar_of_time(canvas, 0x2c3a56); });
}

}  // namespace

void declare_town_controls(Catalogue& catalogue) {
  declare_labelled_buttons(catalogue);
  declare_collect_buttons(catalogue);
  declare_timers(catalogue);
  declare_queue(catalogue);
  // Shown at 0.28 of its size.
  declare_round_button(catalogue, "btn_delete", 280, {.color = role::destructive, .glyph = "demolish"});
  catalogue.picture("town/buttons/parade.png", 160, 160, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral, .glyph = "rally-the-troops"});
  });
  catalogue.picture("town/interface/name_plate.png", 256, 44, [](Canvas& canvas) {
    band(canvas, canvas.box(), {0x141a26, 0.72});
  });
}

}  // namespace brisolt::art
