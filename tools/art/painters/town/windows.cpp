// The plates and buttons of the town's windows, in the pixels of their layouts.

#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

// Takes its measures from the canvas, so that one painter serves panels of different sizes. The
// frame goes over the edge of the backdrop and has to come second.
void dark_window(Canvas& canvas) {
  backdrop(canvas, Surface::damask, palette::slate.darker(0.25));
  frame(canvas, canvas.box(), 16);
}

void parchment_window(Canvas& canvas) {
  plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 12, .radius = 24});
  // The ornaments begin 5 pixels in, within the plate's 12 pixels of rim, and are painted after it
  // so that they lie on top.
  corner_ornaments(canvas, canvas.box().inset(5), 84);
}

void sign_button(Canvas& canvas, Color color, const Path& sign) {
  round_button(canvas, canvas.box(), {.color = color});
  // The sign is fitted to 0.48 of the button, so the caller may build it at whatever size is
  // handy. On an 88 pixel button that leaves about 42 pixels, moved up by 2.
  emboss(canvas, sign.fitted(canvas.box().scaled(0.48).moved({0, -2})), material::ivory, {.shadow = 2});
}

void declare_creation_list(Catalogue& catalogue) {
  catalogue.picture("town/buttons/btn_build.png", 160, 160, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::confirm, .glyph = "claw-hammer"});
  });
  // The information sign of the map's rings, in Persian too, so that it is one sign throughout the game.
  for (const char* name : {"town/buttons/btn_info.png", "town/buttons/arab_btn_info.png"}) {
    // The painter captures nothing, so both names get exactly the same picture.
    catalogue.picture(name, 160, 160, [](Canvas& canvas) {
      round_button(canvas, canvas.box(), {.color = face::blue, .glyph = "info"});
    });
  }
}

void declare_information(Catalogue& catalogue) {
  catalogue.picture("interface/description2.png", 980, 860, parchment_window);
  catalogue.picture("interface/info_title.png", 660, 104, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .color = 0xf0c868, .rim_width = 7, .radius = 30});
    // Placed as shares of the plate: on 660 pixels the studs sit about 30 from either end.
    for (const double u : {0.045, 0.955}) stud(canvas, canvas.box().at(u, 0.48), 10, material::ruby);
  });
  // Shown with its hue turned back by 30 degrees, which makes this slate and pale gold.
  catalogue.picture("interface/description.png", 940, 330, [](Canvas& canvas) {
    // The colours are chosen 30 degrees ahead of what the player sees: this body has hue 240 and
    // is shown at 210, and the middle rim colour goes from 70 to 40. A new colour here needs the
    // same shift.
    plate(canvas, canvas.box(),
          {.color = 0x303048, .rim = {0xf0fcc8, 0xbccc6c, 0x6c7424, 1}, .rim_width = 9, .radius = 24});
  });
}

void declare_boost(Catalogue& catalogue) {
  catalogue.picture("interface/boost_units/boost_panel.jpg", 1000, 1560, dark_window);
  // Stretched to rows of other heights.
  catalogue.picture("interface/boost_units/dark_bar.png", 940, 120, [](Canvas& canvas) {
    // At 0.8 opacity, what lies behind the bar shows through a little.
    well(canvas, canvas.box(), {0x10141e, 0.8}, 12);
  });
  catalogue.picture("interface/boost_units/close_button.png", 88, 88,
                    [](Canvas& canvas) { sign_button(canvas, role::cancel, cross_sign(canvas.box())); });
  // The bar takes the middle 0.82 of its width.
  catalogue.picture("interface/boost_units/progress_base.png", 580, 76, [](Canvas& canvas) {
    const Box box = canvas.box();
    // The stars come first because the track overlaps them: the left one is centred at 29 and
    // reaches to 54, while the track starts at about 43.
    for (const double u : {0.05, 0.95}) emboss(canvas, star(box.at(u, 0.5), 4, 25, 13), material::trim, {.shadow = 2});
    // 0.82 of 580 is about 476. The 18 added to the width leaves 9 pixels at either end of such a
    // bar, and a height of 62 leaves the same 9 above and below one that is 44 high.
    bar_track(canvas, Box::around(box.center(), box.w * 0.82 + 18, 62));
  });
  catalogue.picture("interface/parade/replace_units_progress_line2.png", 476, 44,
                    [](Canvas& canvas) { bar_fill(canvas, canvas.box()); });
  // Under light labels.
  declare_button(catalogue, "interface/tasks/tasks_button.png", "interface/tasks/tasks_button_hit.png", 244, 92,
                 {.color = role::neutral});
}

void declare_level_tables(Catalogue& catalogue) {
  catalogue.picture("interface/guild/frame_guild.jpg", 960, 1632, dark_window);
  catalogue.picture("town/interface/description_bar.jpg", 880, 236, [](Canvas& canvas) {
    const Box box = canvas.box();
    cover(canvas, rect(box), Surface::slate, palette::slate.darker(0.5));
    // The heading is the top 0.29 of the bar, about 68 of its 236 pixels.
    const Box heading = box.part(0, 0, 1, 0.29);
    // All stops share one colour and differ in opacity alone, so the glow peaks at 0.2 in the
    // middle and ends without an edge.
    canvas.fill(rect(heading), horizontal(heading, {{0, {0x86a4d4, 0}}, {0.5, {0x86a4d4, 0.2}}, {1, {0x86a4d4, 0}}}));
    canvas.stroke(rect(box), palette::trim.alpha(0.3), 4);
  });
  catalogue.picture("interface/wnd2.png", 1080, 1536, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = palette::slate.darker(0.3), .rim_width = 14, .radius = 26, .ornate = true});
  });

  // The order decides the file names: the shield becomes 1.png, the swords 2.png and the arrows
  // 3.png.
  const Icon formations[] = {{.glyph = "shield-echoes", .color = face::blue},
                             {.glyph = "swords-emblem", .color = face::crimson},
                             {.glyph = "striking-arrows", .color = face::forest}};
  int number = 0;
  // Taken by value, since the array is constant and each icon still needs the material and backing
  // they have in common.
  for (Icon formation : formations) {
    formation.material = material::ivory;
    formation.backing = Backing::tile;
    declare_icon(catalogue, "interface/formations/" + std::to_string(++number) + ".png", 96, formation);
  }
}

void declare_step_button(Catalogue& catalogue, const std::string& name, Color color, double direction) {
  // Colour and direction are captured by value, so the painter keeps no reference to this call's
  // parameters.
  catalogue.picture("interface/alliance/" + name + ".png", 124, 124, [=](Canvas& canvas) {
    button(canvas, canvas.box(), {.color = color});
    emboss(canvas, chevron_sign(canvas.box().scaled(0.5), direction), material::ivory, {.shadow = 1});
  });
}

void declare_field(Catalogue& catalogue, const std::string& name, int width, int height) {
  catalogue.picture(name, width, height, [](Canvas& canvas) {
    well(canvas, canvas.box().inset(3), palette::slate.darker(0.4), 14);
    // The rim starts 2 pixels outside the well and is painted last, which covers the well's edge.
    rim(canvas, canvas.box().inset(1), 14, 5);
  });
}

void declare_orders(Catalogue& catalogue) {
  // Angles follow the canvas, where y grows downwards: 0 points right and pi left, and for the
  // step buttons -pi / 2 is up and pi / 2 down.
  for (const auto& [side, angle] : {std::pair{"left", pi}, {"right", 0.0}}) {
    catalogue.picture(std::string("interface/arrow_") + side + ".png", 92, 150, [angle = angle](Canvas& canvas) {
      // The chevron is built in the full box and then fitted into what a margin of 14 leaves, 64
      // by 122, with room for the shadow.
      emboss(canvas, chevron_sign(canvas.box(), angle).fitted(canvas.box().inset(14)), material::gold, {.shadow = 3});
    });
  }
  declare_field(catalogue, "interface/box_for_numbers_fg.png", 300, 96);
  declare_field(catalogue, "interface/button_5_fg.png", 124, 96);
  declare_field(catalogue, "interface/btn_trade.png", 240, 88);
  declare_step_button(catalogue, "btn_up", role::confirm, -pi / 2);
  declare_step_button(catalogue, "btn_blue", face::blue, -pi / 2);
  declare_step_button(catalogue, "btn_down", role::destructive, pi / 2);
}

}  // namespace

void declare_town_windows(Catalogue& catalogue) {
  declare_creation_list(catalogue);
  declare_information(catalogue);
  declare_boost(catalogue);
  declare_level_tables(catalogue);
  declare_orders(catalogue);
}

}  // namespace brisolt::art
