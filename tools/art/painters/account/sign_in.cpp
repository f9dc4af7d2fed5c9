// The controls of the title screen and of the forms and boxes over it.

#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "engine/widgets/button_face.h"

namespace brisolt::art {
namespace {

/// A crimson plate between two gilded finials.
void title_button(Canvas& canvas, bool pressed) {
  const Box box = canvas.box();
  const Box plate = box.inset(button_face::title_finials.x, button_face::title_finials.y);
  const Path finial = svg("M14-40C0-58-28-50-26-30C-25-19-12-18-9-26C0-18-6-9-16-8C-28-14-38-6-48 0C-38 6-28 14-16 8"
                          "C-6 9 0 18-9 26C-12 18-25 19-26 30C-28 50 0 58 14 40Z")
                          .moved(plate.at(0.014, 0.48));
  for (const Path& end : {finial, finial.mirrored(box.center().x)}) {
    emboss(canvas, end, material::gold, {.depth = 6, .outline = 2, .shadow = 3});
  }
  button(canvas, plate, {.color = face::crimson, .pressed = pressed, .rim = material::gold});
}

void input_frame(Canvas& canvas) {
  plate(canvas, canvas.box(), {.color = 0x1c2434, .rim_width = 4, .radius = 16});
  canvas.inner_shadow(rounded(canvas.box().inset(9), 10), {8, {0, 4}, {0x000000, 0.7}});
}

void declare_plain_button(Catalogue& catalogue, const std::string& name, const Button& style) {
  catalogue.picture(name, 400, 116, [style](Canvas& canvas) { button(canvas, canvas.box(), style); });
}

}  // namespace

void declare_account_sign_in(Catalogue& catalogue) {
  // Shown at 0.3 by 0.08 of the screen's height, and smaller.
  catalogue.picture("interface/new_btn_normal.png", 576, 154, [](Canvas& canvas) { title_button(canvas, false); });
  catalogue.picture("interface/new_btn_hit.png", 576, 154, [](Canvas& canvas) { title_button(canvas, true); });
  catalogue.picture("interface/auth/band.png", 920, 108, [](Canvas& canvas) {
    band(canvas, canvas.box(), {0x101820, 0.7});
  });
  catalogue.picture("interface/bookmark_off.png", 652, 120, input_frame);
  catalogue.picture("interface/login_txt_field.png", 280, 80, [](Canvas& canvas) { well(canvas, canvas.box()); });

  declare_plain_button(catalogue, "interface/btn_player_info.png", {.color = role::confirm});
  // The cancel beside it in the treasury and the market, and the way back from founding an alliance.
  declare_plain_button(catalogue, "interface/btn_player_info2.png", {.color = role::cancel});
  declare_plain_button(catalogue, "interface/btn_player_info_dark.png", {.color = face::slate, .pressed = true});
  declare_plain_button(catalogue, "interface/btn_blue.png", {.color = face::blue});
  // What leaves the game, as the log-out in the settings.
  declare_plain_button(catalogue, "interface/btn_red.png", {.color = role::destructive});
  // A button that closes without doing anything, beside the green one that confirms.
  declare_plain_button(catalogue, "interface/btn_cancel.png", {.color = role::cancel});
  declare_plain_button(catalogue, "interface/login_btn.png", {.color = role::neutral});

  // Its text takes 0.85 of the width and 0.88 of the height.
  catalogue.picture("interface/login_background.png", 1000, 1560, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x283448, .rim_width = 12, .radius = 26, .ornate = true});
  });
  // The desktop's e-mail box of a social sign-in: 0.9 of the screen wide and 0.08 of its height.
  catalogue.picture("interface/msg_box_2.png", 972, 154, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x283448, .rim_width = 8, .radius = 18, .ornate = true});
  });
  // 0.85 of the screen wide and half as high as it.
  catalogue.picture("interface/msg_box_large.png", 918, 960, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 14, .radius = 24, .ornate = true});
  });
  catalogue.picture("interface/btn_thing_clear.png", 128, 128, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = face::crimson});
    emboss(canvas, cross_sign(canvas.box().scaled(0.42)), material::ivory);
  });
  catalogue.picture("interface/btn_refresh.png", 96, 96, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = face::blue, .glyph = "clockwise-rotation"});
  });
  declare_icon(catalogue, "interface/report_2.png", 128,
               {.glyph = "castle", .backing = Backing::shield, .color = face::blue});

  for (const bool on : {true, false}) {
    catalogue.picture(on ? "interface/settings/switch_on.png" : "interface/settings/switch_off.png", 168, 88,
                      [on](Canvas& canvas) {
                        const Box track = canvas.box().inset(4, 8);
                        canvas.shape(rounded(track, track.h / 2), lit(track, on ? palette::green : Color{0x1c2434}));
                        canvas.inner_shadow(rounded(track, track.h / 2), {7, {0, 6}, {0x000000, 0.6}});
                        rim(canvas, track, track.h / 2, 5);
                        stud(canvas, track.at(on ? 0.76 : 0.24, 0.5), 34, on ? material::gold : material::iron);
                      });
  }
}

}  // namespace brisolt::art
