// What lies over the world map and its overview.

#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// It points right, and its label is centred on the picture.
void home_arrow(Canvas& canvas) {
  const Path arrow = svg("M5 18H156V5L204 56L156 107V94H5L17 56Z");
  emboss(canvas, arrow, material::trim, {.depth = 3, .outline = 2.5, .shadow = 2});
  const Path field = svg("M14 25H163V23L194 56L163 89V87H14L24 56Z");
  canvas.shape(field, vertical(field.bounds(), palette::slate, palette::slate.darker(0.6)), 1);
}

/// The well of a number that stands this far below the middle of the dialog.
Box number_well(Box dialog, double y) { return Box::around(dialog.center() + Point{-85, y}, 210, 96); }

void go_to_window(Canvas& canvas) {
  const Box box = canvas.box();
  plate(canvas, box, {.rim_width = 9, .radius = 26, .ornate = true});
  for (const double y : {-145, -10}) well(canvas, number_well(box, y));
}

void sign_button(Canvas& canvas, Color color, const Path& sign) {
  const bool is_round = canvas.width() == canvas.height();
  (is_round ? round_button : button)(canvas, canvas.box(), {.color = color});
  emboss(canvas, sign.moved({0, -2}), material::ivory, {.shadow = 2});
}

void declare_go_to_dialog(Catalogue& catalogue) {
  const std::string folder = "interface/pos_control/";
  catalogue.picture(folder + "desc_map_pos.png", 740, 530, go_to_window);
  catalogue.picture(folder + "btn_minus.png", 120, 120, [](Canvas& canvas) {
    sign_button(canvas, role::neutral, rounded({32, 52, 56, 16}, 3));
  });
  catalogue.picture(folder + "btn_plus.png", 120, 120, [](Canvas& canvas) {
    sign_button(canvas, role::neutral, plus_sign({32, 32, 56, 56}));
  });
  catalogue.picture(folder + "btn_cancel.png", 260, 112, [](Canvas& canvas) {
    sign_button(canvas, role::cancel, cross_sign({103, 29, 54, 54}));
  });
  catalogue.picture(folder + "btn_done.png", 260, 112, [](Canvas& canvas) {
    sign_button(canvas, role::confirm, tick_sign({98, 24, 64, 64}));
  });
}

/// The older go-to dialog, drawn 0.6 of the screen's width by a quarter of its height, whose plate the older bookmarks
/// share: a well for each number lies on it, side by side, its axis above it and its range below.
void declare_older_go_to_dialog(Catalogue& catalogue) {
  const std::string folder = "interface/marker/";
  catalogue.picture(folder + "desc_map_pos.png", 648, 480, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.rim_width = 9, .radius = 26, .ornate = true});
  });
  catalogue.picture(folder + "well.png", 230, 96, [](Canvas& canvas) { well(canvas, canvas.box()); });
  catalogue.picture(folder + "cross.png", 96, 96,
                    [](Canvas& canvas) { sign_button(canvas, role::cancel, cross_sign(canvas.box().scaled(0.46))); });
  catalogue.picture(folder + "there.png", 300, 112, [](Canvas& canvas) {
    sign_button(canvas, role::confirm, arrow_sign(Box::around(canvas.box().center(), 64, 64)));
  });
}

void declare_round(Catalogue& catalogue, const std::string& name, int side, const Button& style) {
  catalogue.picture(name, side, side, [style](Canvas& canvas) { round_button(canvas, canvas.box(), style); });
}

/// The corners of a sight and two pointers at the place, with the band across the middle left open: the name of a
/// fort that the view looks at runs through it, and stays readable.
void here_marker(Canvas& canvas) {
  const Box box = canvas.box();
  canvas.spot(box, {0xfff4c0, 0.45});
  const Path corner = svg("M10 10H60V26H26V44H10Z");
  for (int quarter = 0; quarter < 4; ++quarter) {
    emboss(canvas, corner.rotated(quarter * pi / 2, box.center()), material::gold, {.outline = 2.5, .shadow = 2});
  }
  const Path pointer = svg("M64 4H96L80 42Z");
  for (const double turn : {0.0, pi}) {
    emboss(canvas, pointer.rotated(turn, box.center()), material::ruby, {.outline = 2.5, .shadow = 2});
  }
}

void declare_overview(Catalogue& catalogue) {
  // Shown 0.96 times as large, on a bar of 163.
  constexpr int button_side = 150;
  catalogue.picture("interface/gworld/back.png", button_side, button_side, [](Canvas& canvas) {
    sign_button(canvas, role::cancel, arrow_sign(canvas.box().scaled(0.5), pi));
  });
  declare_round(catalogue, "interface/gworld/player.png", button_side,
                {.color = face::teal, .glyph = "position-marker"});
  declare_round(catalogue, "interface/gworld/fort.png", button_side, {.color = face::blue, .glyph = "stone-tower"});
  declare_round(catalogue, "interface/gworld/mine.png", button_side, {.color = face::forest, .glyph = "mining"});

  // The markers are squares of 115, and that of the view is one of 134.
  constexpr int marker_side = 160;
  catalogue.picture("interface/here.png", marker_side, marker_side, here_marker);
  const std::pair<std::string, Color> ranks[] = {
      {"grey", face::grey}, {"green", face::forest}, {"blue", face::blue}, {"red", face::crimson}};
  for (const auto& [name, color] : ranks) {
    declare_icon(catalogue, "interface/marker/fort_" + name + ".png", marker_side,
                 {.glyph = "stone-tower", .material = material::ivory, .backing = Backing::shield, .color = color});
  }
  // The resource's icon lies a little above the middle, and the tip marks the place.
  catalogue.picture("interface/marker/gm_frame_mines.png", marker_side, marker_side, [](Canvas& canvas) {
    emboss(canvas, svg("M58 128H102L80 156Z"), material::trim, {.outline = 2});
    badge(canvas, {8, 0, 144, 144}, palette::slate_light);
  });
}

}  // namespace

void declare_interface_map_controls(Catalogue& catalogue) {
  // Shown 138 by 91.
  catalogue.picture("interface/arrow_town.png", 208, 114, home_arrow);
  // Behind the coordinates it is about 290 wide.
  catalogue.picture("interface/guild/black_bar.png", 320, 72, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x1c2230, .rim_width = 3, .radius = 18});
  });
  // Shown 0.82 and 1.03 times as large.
  declare_round(catalogue, "interface/marker/mngr_markers.png", 116,
                {.color = face::blue, .glyph = "star-flag", .glyph_material = material::gold});
  declare_round(catalogue, "interface/bonuses_btn.png", 120,
                {.color = role::neutral, .glyph = "upgrade", .glyph_material = material::gold});

  // The zoom slider: a track of 510 by 35, and a knob of 77.
  catalogue.picture("interface/canvas_zoom.png", 760, 60, [](Canvas& canvas) { bar_track(canvas, canvas.box()); });
  declare_round(catalogue, "interface/zoom.png", 355, {.color = role::neutral, .glyph = "magnifying-glass"});

  declare_go_to_dialog(catalogue);
  declare_older_go_to_dialog(catalogue);
  declare_overview(catalogue);
}

}  // namespace brisolt::art
