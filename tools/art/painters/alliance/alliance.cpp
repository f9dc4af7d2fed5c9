// The alliance card, its member list and the alliance browser, in the pixels of a screen of 1080 by 1920.

#include <fmt/format.h>

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// A great hall in the evening, with banners on the walls: behind the card, the browser and the creation form.
void hall(Canvas& canvas) {
  backdrop(canvas, Surface::masonry, 0x3c3a48);
  const Box box = canvas.box();
  canvas.spot(Box{box.w * 0.1, -box.h * 0.05, box.w * 0.8, box.h * 0.5}, {0xffc070, 0.35}, Blend::add);
  for (const double u : {0.12, 0.88}) {
    const Box banner = Box::around(box.at(u, 0.32), box.w * 0.12, box.h * 0.3);
    ribbon(canvas, banner, face::crimson);
  }
  vignette(canvas, box, 0.6);
}

void icon_picture(Catalogue& catalogue, const std::string& name, int size, const std::string& glyph,
                  const Material& material) {
  declare_icon(catalogue, "interface/alliance/" + name, size, {.glyph = glyph, .material = material});
}

void action_button(Catalogue& catalogue, const std::string& name, Color color, const std::string& glyph) {
  catalogue.picture("interface/alliance/btn_" + name + ".png", 124, 124, [color, glyph](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = color, .glyph = glyph});
  });
}

void declare_card(Catalogue& catalogue) {
  catalogue.picture("interface/alliance/alliance_main_scene_v2.jpg", 1080, 1920, hall);
  // Behind the flag, 0.36 of the screen's height square.
  catalogue.picture("interface/alliance/background.png", 690, 690, [](Canvas& canvas) {
    const Box box = canvas.box();
    canvas.fill(circle(box.center(), box.w * 0.48), Color{0x000000, 0.35});
    canvas.spot(box.inset(box.w * 0.08), {0xffe0a0, 0.45}, Blend::add);
    ring(canvas, box.inset(box.w * 0.03), material::trim, 0.035);
  });
  // The panel of the four figures, 0.92 of the screen's width.
  catalogue.picture("interface/alliance/form_alliance_fg.png", 1000, 240, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x2c3448, .rim_width = 6, .radius = 18, .ornate = true});
  });
  catalogue.picture("interface/alliance/frame_description.jpg", 1000, 560, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::slate, 0x202634);
    frame(canvas, canvas.box(), 12);
  });
  icon_picture(catalogue, "leader.png", 96, "crown", material::gold);
  icon_picture(catalogue, "cross_swords.png", 96, "crossed-swords", material::silver);
  icon_picture(catalogue, "taxes.png", 96, "two-coins", material::gold);
  icon_picture(catalogue, "numbers.png", 96, "three-friends", material::bronze);
  catalogue.picture("interface/alliance/feather_edit_btn.png", 110, 110, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral, .glyph = "quill"});
  });
  // A row of the card's buttons holds two, 0.4 of the screen's width each.
  declare_button(catalogue, "interface/button_blue.png", "interface/button_blue_hit.png", 430, 116,
                 {.color = face::blue});
}

void declare_members(Catalogue& catalogue) {
  // The top band is 0.28 of the screen's height, the rest below it.
  catalogue.picture("interface/alliance/alliance_members_background_top.jpg", 1080, 540, [](Canvas& canvas) {
    backdrop(canvas, Surface::damask, 0x3a2c3c);
    canvas.spot(canvas.box().inset(120), {0xffd080, 0.35}, Blend::add);
    vignette(canvas, canvas.box(), 0.5);
  });
  catalogue.picture("interface/alliance/alliance_members_background_bottom.jpg", 1080, 1380,
                    [](Canvas& canvas) { backdrop(canvas, Surface::slate, 0x283040); });
  catalogue.picture("interface/alliance/alliance_strip.png", 1000, 96, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x3c4a6a, .rim_width = 4, .radius = 14});
  });
  catalogue.picture("interface/alliance/open_close_btn.png", 80, 80, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral});
    emboss(canvas, chevron_sign(canvas.box().scaled(0.5), pi / 2), material::ivory, {.shadow = 2});
  });
  // The leader's wings spread behind the name plate, 0.6 of the screen's width.
  catalogue.picture("interface/alliance/wings_for_leader.png", 660, 160, [](Canvas& canvas) {
    const Box box = canvas.box();
    for (const double side : {-1.0, 1.0}) {
      Path wing;
      const Point root = box.at(0.5 + side * 0.08, 0.5);
      wing.line(root);
      for (int feather = 0; feather <= 5; ++feather) {
        const double u = 0.5 + side * (0.16 + 0.066 * feather);
        wing.line(box.at(u, 0.12 + feather * 0.12)).line(box.at(u - side * 0.03, 0.2 + feather * 0.12));
      }
      wing.line(box.at(0.5 + side * 0.12, 0.9));
      emboss(canvas, wing.close(), material::gold, {.depth = 4, .outline = 2});
    }
  });
  action_button(catalogue, "info", role::neutral, "info");
  action_button(catalogue, "del", role::destructive, "trash-can");
  action_button(catalogue, "accept", role::confirm, "check-mark");
  action_button(catalogue, "reject", role::destructive, "cancel");
  action_button(catalogue, "leave", role::destructive, "exit-door");
}

void declare_browser(Catalogue& catalogue) {
  catalogue.picture("interface/alliance/background_alliance_top.png", 1080, 1920, hall);
  // The strip under the search, 0.19 of the screen's height.
  catalogue.picture("interface/alliance/background_alliance_bottom.png", 1080, 370, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::planks, 0x5a3c28);
    vignette(canvas, canvas.box(), 0.4);
  });
  catalogue.picture("interface/btn_thing_find.png", 110, 110, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral, .glyph = "magnifying-glass"});
  });
  // Under an entry's name, 0.45 of the screen's width.
  catalogue.picture("interface/alliance/text_background.png", 480, 72, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x1e2432, .rim_width = 3, .radius = 30});
  });
}

void declare_top_list(Catalogue& catalogue) {
  // A row of the top list, as wide as the screen less the frame.
  catalogue.picture("interface/alliance/ratings.png", 1000, 120, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x34405a, .rim_width = 4, .radius = 16});
  });
  icon_picture(catalogue, "top.png", 110, "laurel-crown", material::gold);
}

void declare_battle_log(Catalogue& catalogue) {
  // The four cells of a row: 0.18, 0.48, 0.16 and 0.08 of the screen's width, 0.05 of its height. A lost battle's
  // row is a deep maroon, dark enough for its red outcome and its red names to read on it.
  const int widths[] = {194, 518, 173, 86};
  for (const auto& [outcome, color] : {std::pair{"vic", Color{0x2c4a34}}, {"def", Color{0x2a1a1c}}}) {
    for (int cell = 0; cell < 4; ++cell) {
      catalogue.picture(fmt::format("interface/alliance/bar_{}{}.jpg", outcome, cell + 1), widths[cell], 96,
                        [color = color](Canvas& canvas) {
                          cover(canvas, rect(canvas.box()), Surface::slate, color);
                          rim(canvas, canvas.box().inset(2), 6, 3);
                        });
    }
  }
  icon_picture(catalogue, "eye.png", 64, "spyglass", material::gold);
}

void sign_round(Canvas& canvas, Color color, const Path& sign) {
  round_button(canvas, canvas.box(), {.color = color});
  emboss(canvas, sign.fitted(canvas.box().scaled(0.46)), material::ivory, {.shadow = 2});
}

void declare_settings(Catalogue& catalogue) {
  catalogue.picture("interface/alliance/bg_alliance2.jpg", 1080, 1920, [](Canvas& canvas) {
    backdrop(canvas, Surface::damask, 0x2e3446);
    canvas.spot(Box::around(canvas.box().at(0.5, 0.2), 900, 700), {0xffd080, 0.3}, Blend::add);
    vignette(canvas, canvas.box(), 0.6);
  });
  catalogue.picture("interface/alliance/frame_support_logs.png", 1000, 380,
                    [](Canvas& canvas) { frame(canvas, canvas.box(), 10); });
  // The stepper's value, 0.24 of the width.
  catalogue.picture("interface/frame_taxes.png", 260, 96, [](Canvas& canvas) { well(canvas, canvas.box()); });
  catalogue.picture("interface/btn_rnd_minus.png", 110, 110, [](Canvas& canvas) {
    sign_round(canvas, face::crimson, rect(Box{0, 0, 100, 22}));
  });
  catalogue.picture("interface/btn_rnd_plus.png", 110, 110, [](Canvas& canvas) {
    sign_round(canvas, face::forest, plus_sign(Box{0, 0, 100, 100}));
  });
  catalogue.picture("interface/btn_thing_select.png", 110, 110, [](Canvas& canvas) {
    sign_round(canvas, face::gold, tick_sign(Box{0, 0, 100, 100}));
  });
  catalogue.picture("interface/frame_var4.jpg", 864, 1180, [](Canvas& canvas) {
    backdrop(canvas, Surface::slate, 0x2a3042);
    frame(canvas, canvas.box(), 14);
  });
  catalogue.picture("interface/alliance/panel1.png", 760, 120, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x3a4660, .rim_width = 3, .radius = 14});
  });
}

void declare_store(Catalogue& catalogue) {
  // A good's row, nine tenths of the width and a tenth of the height.
  catalogue.picture("interface/alliance/store_bar.jpg", 972, 190, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::leather, 0x4a3424);
    frame(canvas, canvas.box(), 8);
  });
  icon_picture(catalogue, "upoints.png", 80, "laurel-crown", material::silver);
  declare_button(catalogue, "offers/green_btn.png", "offers/green_btn_down.png", 230, 96, {.color = face::green});
}

void declare_science(Catalogue& catalogue) {
  // A science's row, 0.93 of the width; the header over the list; the description at the foot.
  catalogue.picture("interface/alliance/science_bar.jpg", 1000, 150, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::slate, 0x2c3650);
    rim(canvas, canvas.box().inset(3), 10, 4);
  });
  catalogue.picture("interface/alliance/upper_bar.jpg", 1080, 260, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::damask, 0x5a2430);
    frame(canvas, canvas.box(), 8);
  });
  // The band behind the alliance's name and level, on the left of the header.
  catalogue.picture("interface/alliance/red_background.jpg", 560, 112, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::damask, 0x8a2a32);
    rim(canvas, canvas.box().inset(2), 6, 3);
  });
  catalogue.picture("interface/alliance/red_background2.jpg", 1080, 220, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::damask, 0x4a1e28);
    separator(canvas, canvas.box().part(0, 0, 1, 0.1));
  });
  // The windows' panels: the study's and the donation's, and the donors' statistics'.
  catalogue.picture("interface/alliance/learn_pnl.jpg", 980, 1200, [](Canvas& canvas) {
    backdrop(canvas, Surface::slate, 0x283046);
    frame(canvas, canvas.box(), 14);
  });
  catalogue.picture("interface/alliance/info_pnl.jpg", 980, 1200, [](Canvas& canvas) {
    backdrop(canvas, Surface::slate, 0x2a3a48);
    band(canvas, canvas.box().part(0, 0, 1, 0.085), {0x141a26, 0.6});  // Under the caption.
    frame(canvas, canvas.box(), 14);
  });
  icon_picture(catalogue, "sc_peace.png", 128, "wheat", material::gold);
  icon_picture(catalogue, "sc_war.png", 128, "crossed-swords", material::silver);
  icon_picture(catalogue, "sc_scout.png", 128, "spyglass", material::bronze);
  icon_picture(catalogue, "cpoints.png", 80, "open-book", material::gold);
  catalogue.picture("interface/alliance/select.png", 150, 150,
                    [](Canvas& canvas) { ring(canvas, canvas.box().inset(6), material::gold, 0.1); });
  for (const auto& [name, lit] : {std::pair{"star_on.png", true}, {"star_off.png", false}}) {
    catalogue.picture(std::string("interface/alliance/") + name, 64, 64, [lit = lit](Canvas& canvas) {
      emboss(canvas, star(canvas.box().center(), 5, 28, 12), lit ? material::gold : material::iron, {.depth = 3});
    });
  }
  catalogue.picture("interface/alliance/progress_bar.jpg", 300, 30,
                    [](Canvas& canvas) { bar_track(canvas, canvas.box()); });
  catalogue.picture("interface/alliance/progress_bar_act.jpg", 300, 26,
                    [](Canvas& canvas) { bar_fill(canvas, canvas.box(), face::gold); });
  // The shine that runs along a study's fill, as tall as the fill.
  catalogue.picture("interface/alliance/progress_anim.png", 40, 26, [](Canvas& canvas) {
    glow(canvas, {20, 13}, 13, Color{0xfff6d0});
  });
  catalogue.picture("interface/alliance/level_bkg.png", 150, 60, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x1e2432, .rim_width = 3, .radius = 28});
  });
  catalogue.picture("interface/alliance/info_strip.jpg", 900, 66,
                    [](Canvas& canvas) { cover(canvas, rect(canvas.box()), Surface::slate, 0x3a4660); });
  catalogue.picture("interface/alliance/line_yellow.jpg", 900, 4,
                    [](Canvas& canvas) { canvas.fill(rect(canvas.box()), Color{0xead292}); });
  declare_button(catalogue, "interface/alliance/btn_bir.png", "interface/alliance/btn_bir_hit.png", 300, 100,
                 {.color = role::neutral});
  declare_button(catalogue, "interface/alliance/btn_orange.png", "interface/alliance/btn_orange_hit.png", 200, 90,
                 {.color = 0xd9822b});
}

void declare_flag_editor(Catalogue& catalogue) {
  // A timbered wall in lamplight: behind the flag editor and the battle log.
  catalogue.picture("interface/alliance/battlelog_background.jpg", 1080, 1920, [](Canvas& canvas) {
    backdrop(canvas, Surface::planks, 0x4a3424);
    const Box box = canvas.box();
    canvas.spot(Box::around(box.at(0.5, 0.28), box.w * 0.9, box.h * 0.3), {0xffd090, 0.3}, Blend::add);
    vignette(canvas, box, 0.7);
  });
  // The rows' arrows point forward; the back ones are mirrored on the screen. 0.08 of the screen's width.
  for (const auto& [name, color] :
       {std::pair{"def_arrow.png", face::gold}, {"over_arrow.png", face::gold.darker(0.3)}}) {
    catalogue.picture(std::string("interface/") + name, 104, 104, [color = color](Canvas& canvas) {
      round_button(canvas, canvas.box(), {.color = color});
      emboss(canvas, chevron_sign(canvas.box().scaled(0.46).moved({4, 0}), 0), material::ivory, {.shadow = 2});
    });
  }
  // Up to 0.9 of the screen wide: the separators of the alliance panes, the dice poker's rules and the New Year rules.
  // The poker's rules stand five of its heights apart, which holds a two-line text under each line.
  catalogue.picture("interface/polosa_gor1.png", 1000, 36, [](Canvas& canvas) { separator(canvas, canvas.box()); });
  catalogue.picture("interface/random.png", 130, 130, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral, .glyph = "perspective-dice-six-faces-random"});
  });
}

}  // namespace

void declare_alliance_alliance(Catalogue& catalogue) {
  declare_card(catalogue);
  declare_members(catalogue);
  declare_browser(catalogue);
  declare_flag_editor(catalogue);
  declare_top_list(catalogue);
  declare_battle_log(catalogue);
  declare_settings(catalogue);
  declare_store(catalogue);
  declare_science(catalogue);
}

}  // namespace brisolt::art
