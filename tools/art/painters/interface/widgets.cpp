// The frame and the small controls that many windows share.

#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

void title_strip(Canvas& canvas) {
  const Box box = canvas.box();
  cover(canvas, rect(box), Surface::slate, palette::slate.darker(0.12));
  canvas.spot(box.part(0.1, -0.4, 0.8, 1.8), {0x86a4d4, 0.3});
  canvas.inner_shadow(rect(box), {14, {}, palette::black.alpha(0.5)});
  wire(canvas, segment({0, box.h - 5}, {box.w, box.h - 5}), material::trim, 6);
}

void back_button(Canvas& canvas, bool pressed) {
  const Box box = canvas.box();
  button(canvas, box, {.color = role::cancel, .pressed = pressed});
  const Path arrow = svg("M0 40L40 4V26C78 24 100 48 94 92C86 66 70 54 40 55V76Z");
  emboss(canvas, arrow.fitted(box.scaled(0.54).moved({0, pressed ? 2.0 : -1.0})), material::gold, {.shadow = 2});
}

/// The handle travels over the middle five sevenths.
void slider_track(Canvas& canvas) {
  const Box box = canvas.box();
  const Box groove = Box::around(box.center(), box.w * 0.72, 28);
  bar_track(canvas, groove);
  canvas.fill(rounded(groove.inset(9), 5), horizontal(groove, Color{0x8a6a30, 0.5}, palette::gold));
  const Box end = Box::around({}, 56, 56);
  emboss(canvas, rounded(Box::around(box.at(0.075, 0.5), 40, 12), 2), material::trim, {.depth = 3, .outline = 2});
  emboss(canvas, plus_sign(end.scaled(0.72).moved(box.at(0.925, 0.5))), material::trim, {.depth = 3, .outline = 2});
}

void radio_mark(Canvas& canvas, bool chosen) {
  const Box box = canvas.box();
  well(canvas, box.inset(4), 0x1a1e2a, box.w);
  ring(canvas, box, material::trim, 0.11);
  if (chosen) stud(canvas, box.center(), box.w * 0.25, material::emerald);
}

void avatar_frame(Canvas& canvas) {
  const Box box = canvas.box();
  canvas.inner_shadow(rect(box.inset(8)), {10, {0, 2}, palette::black.alpha(0.6)});
  rim(canvas, box.inset(1), 3, 10);
  corner_ornaments(canvas, box.inset(1), 46);
}

}  // namespace

void declare_interface_widgets(Catalogue& catalogue) {
  // Stretched over the whole screen. The title strip starts 19 pixels down, so the border is that thick.
  catalogue.picture("interface/frame/new_frame.png", 1080, 1920,
                    [](Canvas& canvas) { frame(canvas, canvas.box(), 19); });
  // The screen's width by 0.06 of its height.
  catalogue.picture("interface/title.jpg", 1080, 115, title_strip);
  // 0.96 of the screen's width by 0.02 of its height.
  catalogue.picture("interface/frame/sep.png", 1037, 38, [](Canvas& canvas) { separator(canvas, canvas.box()); });
  // Shown 1.11 times as large, on the title strip.
  catalogue.picture("interface/frame/go_back.png", 112, 98, [](Canvas& canvas) { back_button(canvas, false); });
  catalogue.picture("interface/frame/go_back_hit.png", 112, 98, [](Canvas& canvas) { back_button(canvas, true); });

  // A window of 0.9 of the screen, its caption plate of 0.55 by 0.07, and its close button of 0.06 of the height.
  catalogue.picture("interface/frame_var2.jpg", 972, 1728, [](Canvas& canvas) {
    backdrop(canvas);
    frame(canvas, canvas.box(), 19);
  });
  catalogue.picture("interface/title_scene.png", 594, 134, [](Canvas& canvas) {
    ribbon(canvas, canvas.box().inset(0, 8).moved({0, 8}));
  });
  catalogue.picture("interface/army/close.png", 128, 128, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::cancel});
    emboss(canvas, cross_sign(canvas.box().scaled(0.42).moved({0, -2})), material::ivory, {.shadow = 2});
  });

  // The advertising stand-in's plain close mark, shown 3 % of the screen's height.
  catalogue.picture("interface/btn_close_ads.png", 64, 64, [](Canvas& canvas) {
    const Box box = canvas.box();
    canvas.fill(circle(box.center(), box.w / 2 - 2), Color{0x3a3a3a, 0.85});
    canvas.stroke(segment(box.at(0.32, 0.32), box.at(0.68, 0.68)), palette::white, 6);
    canvas.stroke(segment(box.at(0.68, 0.32), box.at(0.32, 0.68)), palette::white, 6);
  });

  // Shown 0.86 times as large, with a handle of 96.
  catalogue.picture("interface/strip_slide.png", 1026, 80, slider_track);
  catalogue.picture("interface/slider.png", 96, 96, [](Canvas& canvas) {
    round_button(canvas, canvas.box().scaled(0.85), {.color = face::gold});
    stud(canvas, {48, 47}, 15, material::ruby);
  });
  catalogue.picture("interface/auth/on.png", 72, 72, [](Canvas& canvas) { radio_mark(canvas, true); });
  catalogue.picture("interface/auth/off.png", 72, 72, [](Canvas& canvas) { radio_mark(canvas, false); });

  // Shown 0.875 times as large, which makes it as high as the top panel.
  catalogue.picture("interface/fr_avatar.png", 216, 216, avatar_frame);
  // The story's skip button, shown 1.25 times as large.
  catalogue.picture("interface/tab_ratings.png", 230, 76,
                    [](Canvas& canvas) { button(canvas, canvas.box(), {.color = face::slate}); });
  declare_icon(catalogue, "interface/btn_server.png", 128,
               {.glyph = "server-rack", .material = material::silver, .backing = Backing::disc});
  declare_icon(catalogue, "interface/btn_debug.png", 128,
               {.glyph = "spanner", .material = material::silver, .backing = Backing::disc});
  // Shown 0.38 times as large.
  declare_icon(catalogue, "interface/cmd.png", 200,
               {.glyph = "scroll-quill", .material = material::ivory, .backing = Backing::tile});
}

}  // namespace brisolt::art
