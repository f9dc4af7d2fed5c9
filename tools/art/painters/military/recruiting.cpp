// The recruiting window, its order box and the dismissal panel, in the pixels of a window of 960 by 1632.

#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/lettering.h"
#include "art/kit/material.h"
#include "art/kit/scenery.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

/// A meadow under a morning sky, on which the unit stands.
void parade_canvas(Canvas& canvas) {
  const Box box = canvas.box();
  const Daylight light = daylight::morning;
  const double horizon = box.h * 0.62;
  canvas.clipped(rounded(box.inset(6), 26), [&] {
    sky(canvas, {0, 0, box.w, horizon}, {box.w * 0.18, horizon * 0.4}, light);
    cloud(canvas, {box.w * 0.55, box.h * 0.08, box.w * 0.36, box.h * 0.16}, light, 3);
    mountain(canvas, {-40, horizon - 170, box.w * 0.6, 190}, light, 0.7, 5);
    hill(canvas, {{0, horizon}, {box.w * 0.4, horizon - 26}, {box.w, horizon + 8}}, box.h, 0x86b04e, 0x4f7a34);
    grass(canvas, {0, box.h * 0.86}, {box.w, box.h}, 30, 0x5f8a3a);
  });
  rim(canvas, box.inset(3), 28, 10);
}

/// The bar of four step fields around the amount, which lies in a well in the middle.
void step_bar(Canvas& canvas, Color face_color, bool with_signs) {
  const Box box = canvas.box();
  plate(canvas, box, {.color = 0x2c3446, .rim_width = 6, .radius = 26});
  const double step = box.w * 0.16;
  const char* signs[] = {"-100", "-10", "+10", "+100"};
  const double centres[] = {0.1, 0.26, 0.74, 0.9};
  for (int i = 0; i < 4; ++i) {
    const Box field = Box::around(box.at(centres[i], 0.5), step - 12, box.h - 28);
    button(canvas, field, {.color = face_color});
    if (with_signs) emboss_text(canvas, signs[i], button_label_box(field), material::ivory);
  }
  well(canvas, Box::around(box.center(), box.w * 0.3, box.h - 30), {0x10141e, 0.9}, 16);
}

void declare_figures(Catalogue& catalogue) {
  // On a window 960 wide, a figure's icon is 72 across.
  struct Figure {
    const char* name;
    const char* glyph;
    Material material;
  };
  for (const Figure& figure : {Figure{"sword", "broadsword", material::iron},
                               {"shield", "checked-shield", material::bronze},
                               {"health", "heart-plus", material::ruby},
                               {"speed", "walking-boot", matte(0x8a5a34)},
                               {"power", "biceps", material::gold},
                               {"kill_knight1", "horse-head", material::ruby},
                               {"def_arrow1", "arrows-shield", material::emerald},
                               {"evasion30", "dodge", material::sapphire}}) {
    declare_icon(catalogue, std::string("interface/units_icon/") + figure.name + "_icon.png", 72,
                 {.glyph = figure.glyph, .material = figure.material, .backing = Backing::disc});
  }
}

}  // namespace

void declare_military_recruiting(Catalogue& catalogue) {
  catalogue.picture("interface/polotno_units.png", 880, 600, parade_canvas);
  // The canvas's window, inside its rim, in which the units slide in and out; their edges fade a little into the rim.
  catalogue.picture("interface/polotno_mask.png", 880, 600, [](Canvas& canvas) {
    canvas.fill(Paint(palette::black));
    canvas.soft(rounded(canvas.box().inset(16), 20), palette::white, 6);
  });
  declare_figures(catalogue);
  catalogue.picture("interface/order_units_bar.png", 820, 124,
                    [](Canvas& canvas) { step_bar(canvas, role::neutral, true); });
  catalogue.picture("interface/number.png", 64, 64, [](Canvas& canvas) { badge(canvas, canvas.box(), 0xfff4dc); });
  declare_icon(catalogue, "interface/dismiss/dismiss_btn.png", 110,
               {.glyph = "exit-door", .material = material::ivory, .backing = Backing::disc, .color = face::crimson});

  catalogue.picture("interface/dismiss/dismiss_panel.jpg", 880, 300, [](Canvas& canvas) {
    backdrop(canvas, Surface::damask, palette::slate.darker(0.25));
    frame(canvas, canvas.box(), 12);
  });
  catalogue.picture("interface/dismiss/dismiss_bar.png", 820, 124,
                    [](Canvas& canvas) { step_bar(canvas, role::destructive, true); });
  declare_button(catalogue, "interface/dismiss/btn_dismiss.png", "interface/dismiss/btn_dismiss_hit.png", 244, 92,
                 {.color = role::destructive});
}

}  // namespace brisolt::art
