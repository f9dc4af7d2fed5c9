// The message boxes, the notices, the toast and the banners that announce things.

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

/// The black title stands 0.36 of the height above the centre and the buttons 0.415 below it.
void message_box(Canvas& canvas) {
  const Box box = canvas.box().inset(6).moved({0, -2});
  const Path body = rounded(box, 22);
  canvas.soft(body.moved({0, 4}), palette::shade, 4);
  cover(canvas, body, Surface::parchment);
  canvas.clipped(body, [&] {
    const Box header = box.part(0, 0.07, 1, 0.135);
    canvas.fill(rect(header), horizontal(header, {{0, {0xd9a648, 0.6}}, {0.5, {0xecc878, 0.4}}, {1, {0xd9a648, 0.6}}}));
    for (const double y : {header.y, header.bottom()})
      canvas.fill(rect({box.x, y - 1, box.w, 2}), Color{0x8a5a24, 0.6});
    const Box footer = box.part(0, 0.835, 1, 0.165);
    canvas.soft(rect(footer), palette::shade, 8);
    cover(canvas, rect(footer), Surface::slate);
    wire(canvas, segment(footer.at(0, 0), footer.at(1, 0)), material::trim, 5);
  });
  canvas.inner_shadow(body, {14, {0, 3}, {0x3a200c, 0.55}});
  rim(canvas, box, 22, 10);
  corner_ornaments(canvas, box, 84);
}

/// A parchment in a slate border.
void framed_parchment(Canvas& canvas) {
  const Box box = canvas.box();
  plate(canvas, box, {.rim_width = 5, .radius = 16});
  parchment_sheet(canvas, box.inset(10));
  corner_ornaments(canvas, box.inset(3), std::min(box.h * 0.2, 62.0));
}

void toast(Canvas& canvas) {
  const Box box = canvas.box();
  band(canvas, box.inset(0, 5), {0x161c2a, 0.96});
  for (const double y : {7.0, box.h - 7}) separator(canvas, Box::around({box.w / 2, y}, 150, 13));
}

void notice_sign(Canvas& canvas, Color color, const Path& sign) {
  round_button(canvas, canvas.box().scaled(0.9), {.color = color});
  emboss(canvas, sign, material::ivory, {.outline = 3, .shadow = 3});
}

void battle_banner(Canvas& canvas, bool won) {
  const Box box = canvas.box();
  const Box crest = Box::around(box.center(), box.h * 0.92, box.h * 0.92);
  const Material& metal = won ? material::gold : material::iron;
  if (won) rays(canvas, box.center(), box.h / 2, {0xffdf80, 0.9}, 20);
  crossed_swords(canvas, crest, metal);
  emboss(canvas, shield_shape(crest.scaled(0.7)), metal, {.shadow = 4});
  emboss(canvas, shield_shape(crest.scaled(0.6)), glossy(won ? face::crimson : face::slate), {.outline = 2});
  const Box top = Box::around(box.at(0.5, 0.21), box.h * 0.36, box.h * 0.36);
  won ? crown(canvas, top) : icon(canvas, top, {.glyph = "broken-skull", .material = material::ivory});
  ribbon(canvas, Box::around(box.at(0.5, 0.52), box.w, 100), won ? Color{0x8c2024} : Color{0x2c3240});
}

}  // namespace

void declare_interface_boxes(Catalogue& catalogue) {
  // 0.97 of the screen wide; high enough for two lines of text above the cost panel.
  catalogue.picture("interface/msg_box.png", 1048, 680, message_box);
  // A box with no place kept for a cost or buttons, such as a page of rules: 0.9 of the screen wide.
  catalogue.picture("interface/msg_box_free.png", 972, 1500,
                    [](Canvas& canvas) { parchment_sheet(canvas, canvas.box().inset(8)); });
  // Stretched to 0.28 by 0.09 of the box's width, under black labels.
  // By meaning, as every button of the game: green confirms, slate closes without doing anything, red destroys or
  // leaves, and blue tells. Pressed, each sinks as the text buttons do.
  for (const auto& [name, style] : {std::pair{"green", Button{.color = role::confirm}},
                                    {"red", {.color = role::destructive}},
                                    {"slate", {.color = role::cancel}},
                                    {"blue", {.color = role::neutral}},
                                    {"over", {.color = face::slate, .pressed = true}}}) {
    catalogue.picture(std::string("interface/msg_btn_") + name + ".png", 294, 94,
                      [style = style](Canvas& canvas) { button(canvas, canvas.box(), style); });
  }

  // Below a list or a text that goes on out of sight, 0.06 of the screen's width wide.
  catalogue.picture("interface/scroll_more.png", 80, 50, [](Canvas& canvas) {
    const Box box = canvas.box().inset(8, 8);
    emboss(canvas, svg("M0 0L50 38L100 0L100 24L50 62L0 24Z").fitted(box), material::trim, {.outline = 3, .shadow = 3});
  });

  // The reminder box and its strip are shown 1.27 times as large, its buttons 1.6 times. It just fits a 20:9 phone.
  catalogue.picture("interface/new_message/textbox_yellow.png", 680, 640, framed_parchment);
  catalogue.picture("interface/new_message/title_bg_red.png", 620, 66, [](Canvas& canvas) {
    ribbon(canvas, canvas.box().moved({0, 2}));
  });
  declare_button(catalogue, "interface/new_message/message_box_btn.png",
                 "interface/new_message/message_box_btn_hit.png", 176, 58, {.color = role::neutral});

  // The notice is shown 1.63 times as large, and just fits a 20:9 phone; its signs take 170 by 166.
  catalogue.picture("interface/tips/msg_box.png", 530, 220, framed_parchment);
  constexpr Box sign{50, 46, 85, 85};
  catalogue.picture("interface/tips/complete.png", 185, 180,
                    [=](Canvas& canvas) { notice_sign(canvas, face::forest, tick_sign(sign)); });
  catalogue.picture("interface/tips/error.png", 185, 180,
                    [=](Canvas& canvas) { notice_sign(canvas, face::crimson, cross_sign(sign.scaled(0.9))); });
  catalogue.picture("interface/tips/warning.png", 185, 180, [=](Canvas& canvas) {
    notice_sign(canvas, palette::orange, svg("M-12 0H12L7 62H-7Z").add(circle({0, 82}, 11)).fitted(sign.scaled(1.1)));
  });

  // Shown 1.34 times as large, and usually widened to the whole screen.
  catalogue.picture("interface/player/title_background.png", 660, 112, toast);
  // The ticker: the screen's width by 0.0365 of its height.
  catalogue.picture("interface/bg_system_message.png", 1080, 70, [](Canvas& canvas) {
    band(canvas, canvas.box().inset(-60, 0), {0x141a26, 0.8});
  });
  // Shown 1.15 times as large, with the caption across the middle.
  catalogue.picture("interface/army/notification_victory.png", 720, 320,
                    [](Canvas& canvas) { battle_banner(canvas, true); });
  catalogue.picture("interface/army/notification_defeat.png", 720, 320,
                    [](Canvas& canvas) { battle_banner(canvas, false); });
  // The tutorial's text: the screen's width by 0.18 of its height, written on nearly from edge to edge.
  catalogue.picture("interface/light_panel.png", 1080, 346, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 8, .radius = 18});
    corner_ornaments(canvas, canvas.box().inset(3), 48);
  });
  // The lessons' skip button, a strip that slides out from under the player's portrait: 1.1 of the portrait's width,
  // about 210 pixels on any screen, and 0.45 of that high; its word is written on it in white.
  catalogue.picture("interface/tutorial_skip.png", 224, 101, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.surface = Surface::slate, .rim_width = 3, .radius = 16});
  });
  // The adviser's bubble, shown 1.82 times as large.
  catalogue.picture("interface/tutorial.png", 480, 150, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 3});
  });
}

}  // namespace brisolt::art
