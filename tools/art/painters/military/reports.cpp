// The battle reports: the lists, their badges and popups, the battle in detail, and the castle panels.

#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/lettering.h"

namespace brisolt::art {
namespace {

/// The list's ground: dark damask under a slate band for the title.
void mail_ground(Canvas& canvas) {
  backdrop(canvas, Surface::damask, Color{0x2a2430});
  const Box box = canvas.box();
  // Shades the damask with black that is strongest at the two ends. At 1920 high it fades from
  // 0.35 to nothing over the top 384 pixels, leaves the middle untouched down to 1632, then
  // deepens to 0.45 at the lower edge. It has to follow the backdrop, which would otherwise cover
  // it.
  canvas.fill(
      rect(box),
      vertical(box, {{0, {0x000000, 0.35}}, {0.2, {0x000000, 0}}, {0.85, {0x000000, 0}}, {1, {0x000000, 0.45}}}));
}

/// A row plate, filling the whole picture, as a JPEG must.
void battle_row(Canvas& canvas) {
  const Box box = canvas.box();
  // The plate is inset by 3 and has rounded corners, so it can't reach the picture's edges. This
  // fill goes first to give those gaps a dark colour, since a JPEG holds no transparency.
  canvas.fill(rect(box), Color{0x1a1612});
  plate(canvas, box.inset(3), {.surface = Surface::parchment, .rim_width = 4, .radius = 14});
}

// A plate with a darker strip near its top. At 300 high the strip runs from 24 to 84, about 20
// pixels in from either side, and it is drawn second so that it tints the plate.
void activity_row(Canvas& canvas) {
  const Box box = canvas.box();
  plate(canvas, box, {.surface = Surface::slate, .rim_width = 4, .radius = 16});
  canvas.fill(rect(box.part(0.02, 0.08, 0.96, 0.2)), Color{0x000000, 0.25});
}

// A capsule: the corner radius is half the height, so the ends are full half circles. A picture of
// 230 by 76 gives a body of 222 by 68 with a radius of 34. The gradient, the inner shadow and the
// trim are laid in that order, each over the last.
void value_badge(Canvas& canvas, Color color) {
  const Box box = canvas.box().inset(4);
  const Path body = rounded(box, box.h / 2);
  canvas.fill(body, vertical(box, {{0, color.lighter(0.25)}, {1, color}}));
  canvas.inner_shadow(body, {6, {0, 2}, {0x000000, 0.45}});
  wire(canvas, body, material::trim, 3);
}

// The button takes 0.94 of the picture, 141 of 150 pixels, which leaves a narrow margin around it.
// The glyph is handed to round_button, so nothing is embossed here.
void round_sign(Canvas& canvas, Color color, const std::string& glyph) {
  round_button(canvas, canvas.box().scaled(0.94), {.color = color, .glyph = glyph});
}

void versus(Canvas& canvas) {
  const Box box = canvas.box();
  badge(canvas, box.scaled(0.9), face::crimson);
  // The letters get half the picture, 65 of 130 pixels, well within the badge's 117, and come
  // after it so that they stand on top.
  emboss(canvas, lettering("VS", box.scaled(0.5)), material::gold, {.outline = 3, .shadow = 3});
}

void name_plate(Canvas& canvas) { band(canvas, canvas.box().inset(2, 6), {0x141a26, 0.9}); }

void heading(Canvas& canvas) {
  const Box box = canvas.box();
  plate(canvas, box.inset(2), {.color = Color{0x3c2a1c}, .rim_width = 3, .radius = 10});
}

/// The figures lie in a well from `top` down, as shares of the inner height.
void castle_panel(Canvas& canvas, Color light, double top, double height) {
  // Both shares are measured inside a margin of 30, which clears the rim of 6. A panel of 960 by
  // 900 has an inner box of 900 by 840, so a top of 0.09 and a height of 0.3 put the well about 76
  // pixels down and make it 252 high. Keep top plus height at 1 or less, or the well runs out of
  // the inner box.
  const Box box = canvas.box();
  plate(canvas, box, {.surface = Surface::slate, .color = light, .rim_width = 6, .radius = 22, .ornate = true});
  const Box inner = box.inset(30);
  well(canvas, inner.part(0, top, 1, height), {0x10141e, 0.55}, 16);
}

}  // namespace

void declare_military_reports(Catalogue& catalogue) {
  catalogue.picture("interface/mail/bg_mail.jpg", 1080, 1920, mail_ground);
  // 0.94 of the screen wide; a battle row is 0.12 of its height, an activity row 0.16.
  catalogue.picture("interface/mail/bg_simple_msg.jpg", 1016, 230, battle_row);
  catalogue.picture("interface/mail/pve_mainbar.png", 1016, 300, activity_row);
  catalogue.picture("interface/mail/pve_green_bg.png", 230, 76, [](Canvas& canvas) { value_badge(canvas, 0x2f6a28); });
  catalogue.picture("interface/mail/pve_red_bg.png", 230, 76, [](Canvas& canvas) { value_badge(canvas, 0x8c2420); });
  // The ornaments over and under the list of scout reports, across the screen's width.
  for (const char* name : {"interface/mail/decor_up.png", "interface/mail/decor_down.png"}) {
    catalogue.picture(name, 1080, 56, [](Canvas& canvas) {
      const Box box = canvas.box();
      // The separator is shortened to make room for the corners. At 56 high it starts about 62
      // pixels in, while the ornaments, 4 in and about 45 across, end near 49. Both shares hang on
      // the height, so they keep clear of each other if it changes.
      separator(canvas, box.inset(box.h * 1.1, box.h * 0.3), material::gold);
      corner_ornaments(canvas, box.inset(4), box.h * 0.8, material::gold);
    });
  }
  catalogue.picture("interface/mail/clear_list.png", 150, 150,
                    [](Canvas& canvas) { round_sign(canvas, face::red, "trash-can"); });
  catalogue.picture("interface/mail/btn_thing_info.png", 120, 120,
                    [](Canvas& canvas) { round_sign(canvas, face::blue, "info"); });
  catalogue.picture("interface/army/btn_army.png", 120, 120,
                    [](Canvas& canvas) { round_sign(canvas, face::teal, "rally-the-troops"); });
  declare_icon(catalogue, "interface/mail/sword.png", 130, {.glyph = "broadsword", .material = material::silver});
  declare_icon(catalogue, "interface/mail/shield.png", 130, {.glyph = "checked-shield", .material = material::bronze});
  catalogue.picture("interface/mail/vs.png", 130, 130, versus);
  catalogue.picture("interface/mail/name_plate.png", 400, 70, name_plate);
  catalogue.picture("interface/mail/heading.png", 480, 72, heading);
  // The outcome over the battle's detail, in green or red.
  catalogue.picture("interface/mail/title_plate.png", 560, 100, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 5, .radius = 18, .ornate = true});
  });
  declare_icon(catalogue, "interface/exp.png", 96, {.glyph = "laurels", .material = material::gold});
  declare_icon(catalogue, "interface/army/wounded2.png", 96, {.glyph = "arm-bandage", .material = material::ruby});
  declare_icon(catalogue, "interface/mail/sum_army.png", 96, {.glyph = "rally-the-troops", .material = material::iron});
  declare_icon(catalogue, "interface/mail/grave.png", 96, {.glyph = "tombstone", .material = material::stone});
  // The share button and the two chat buttons of the battle's detail: 0.3 of the screen wide.
  declare_button(catalogue, "interface/mail/btn_publish.png", "interface/mail/btn_publish_hit.png", 330, 100,
                 {.color = role::neutral});

  // The castle panels are 0.9 of the screen wide.
  catalogue.picture("interface/scouts/panel.png", 960, 900,
                    [](Canvas& canvas) { castle_panel(canvas, {}, 0.09, 0.3); });
  catalogue.picture("interface/scouts/panel_my.png", 960, 520,
                    [](Canvas& canvas) { castle_panel(canvas, Color{0x2c4a36}, 0.24, 0.7); });
  declare_icon(catalogue, "interface/army/player_power.png", 110, {.glyph = "biceps", .material = material::bronze});
  // Shares its glyph, size and disc with scout_icon_dim.png below, so either can stand in the
  // other's place without a shift. Change those in both.
  declare_icon(catalogue, "interface/scouts/scout_icon.png", 170,
               {.glyph = "hooded-assassin",
                .material = material::iron,
                .backing = Backing::disc,
                .color = palette::slate_light});
  catalogue.picture("interface/scouts/light_circle.png", 210, 210,
                    [](Canvas& canvas) { ring(canvas, canvas.box().scaled(0.96), material::gold, 0.07); });
  // The scouts' screen: three panels, 0.94 of the screen wide, one above the other.
  declare_icon(catalogue, "interface/scouts/scout_icon_dim.png", 170,
               {.glyph = "hooded-assassin",
                .material = material::stone,
                .backing = Backing::disc,
                .color = Color{0x2a303c},
                .rim = material::iron});
  // The first pair fixes the element type for the bare braces after it. The height is passed to
  // picture as an argument, so the painter captures nothing and takes its size from the canvas.
  for (const auto& [name, height] : {std::pair{"panel_scouts", 560}, {"panel_skills", 520}, {"panel_upgrade", 470}}) {
    catalogue.picture(std::string("interface/scouts/") + name + ".png", 1016, height, [](Canvas& canvas) {
      plate(canvas, canvas.box(), {.surface = Surface::slate, .rim_width = 5, .radius = 18});
    });
  }
  catalogue.picture("interface/scouts/arrow.png", 96, 96, [](Canvas& canvas) {
    round_button(canvas, canvas.box().scaled(0.94), {.color = role::neutral});
    // The chevron is sized from the whole picture, not from the button: 0.4 of 96 is about 38
    // pixels.
    emboss(canvas, chevron_sign(canvas.box().scaled(0.4), 0), material::ivory, {.outline = 3, .shadow = 2});
  });
  declare_button(catalogue, "interface/scouts/btn_upgrade.png", "interface/scouts/btn_upgrade_hit.png", 360, 100,
                 {.color = role::confirm});
  declare_button(catalogue, "interface/scouts/btn_opposition.png", "interface/scouts/btn_opposition_hit.png", 330, 90,
                 {.color = role::neutral});
  // The scouts' reports: a plate for each outcome, good or bad, and a sign for each.
  for (const auto& [name, color] : {std::pair{"plate_green", Color{0x2c4a30}}, {"plate_red", Color{0x5a2422}}}) {
    // The colour is copied into the painter under its own name. It belongs to one turn of the
    // loop, and a copy stays valid however long the painter is kept.
    catalogue.picture(std::string("interface/scouts/") + name + ".png", 1016, 200, [color = color](Canvas& canvas) {
      plate(canvas, canvas.box(), {.surface = Surface::slate, .color = color, .rim_width = 4, .radius = 16});
    });
  }
  // The code is the file's name and nothing else, so "runaway" becomes
  // interface/scouts/runaway.png. An outcome is added by adding a row.
  const struct {
    const char* code;
    const char* glyph;
    Material material;
  } outcomes[] = {{"runaway", "running-ninja", material::silver},
                  {"success", "trophy-cup", material::gold},
                  {"defense", "bordered-shield", material::silver},
                  {"fail", "cross-mark", material::ruby},
                  {"catch", "manacles", material::iron},
                  {"suffer", "fire", material::flame}};
  for (const auto& outcome : outcomes) {
    declare_icon(catalogue, std::string("interface/scouts/") + outcome.code + ".png", 120,
                 {.glyph = outcome.glyph, .material = outcome.material, .backing = Backing::disc});
  }
  catalogue.picture("interface/scouts/panel_info.png", 760, 980, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 6, .radius = 20, .ornate = true});
  });
  // Takes its colour straight from face::green, where the other buttons declared in this function
  // go through a role.
  declare_button(catalogue, "interface/offers/green_btn.png", "interface/offers/green_btn_hit.png", 360, 110,
                 {.color = face::green});
}

}  // namespace brisolt::art
