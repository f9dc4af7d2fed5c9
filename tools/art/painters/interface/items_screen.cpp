// The items screen: its two backgrounds, the header, the cells, the tabs and the strip to the shop.

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/surfaces.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

/// A hoard on a table, for the header: 0.225 of the screen high, and wide enough for a tablet.
void hoard(Canvas& canvas) {
  const Box box = canvas.box();
  canvas.fill(vertical(box, 0x2c1c14, 0x140c0a));
  glow(canvas, box.at(0.5, 0.45), box.h * 0.7, Color(0xffc860, 0.35));
  cover(canvas, rect({0, box.h * 0.72, box.w, box.h * 0.28}), Surface::planks);
  chest(canvas, Box::around(box.at(0.5, 0.5), 300, 240), {.wood = 0x8a4a24, .bands = material::gold, .open = 1});
  coin_pile(canvas, Box::around(box.at(0.32, 0.72), 200, 120));
  coin_pile(canvas, Box::around(box.at(0.68, 0.74), 170, 100), 2);
  gem(canvas, Box::around(box.at(0.25, 0.8), 60, 60), 0x3cb848, Cut::emerald);
  gem(canvas, Box::around(box.at(0.76, 0.82), 56, 56), 0xdc2840, Cut::drop);
  potion(canvas, Box::around(box.at(0.84, 0.62), 90, 130), 0x6e409c, Flask::heart);
  sword(canvas, Box::around(box.at(0.16, 0.6), 90, 200));
  for (int i = 0; i < 5; ++i) sparkle(canvas, box.at(0.36 + i * 0.07, 0.35 + (i % 2) * 0.08), 16);
  vignette(canvas, box, 0.7);
}

/// Fills the screen under the frame's separator; the artefacts lie on velvet, the rest on planks.
void lower_background(Canvas& canvas, bool artefacts) {
  const Box box = canvas.box();
  if (artefacts) {
    cover(canvas, rect(box), Surface::damask, 0x3c1c44);
    glow(canvas, box.at(0.5, 0.35), box.w * 0.6, Color(0xd090ff, 0.18));
  } else {
    cover(canvas, rect(box), Surface::planks, 0x6c4424);
  }
  vignette(canvas, box, 0.6);
}

/// The plate behind a counter at the top right: 0.15 of the screen high.
void counter_plate(Canvas& canvas, Color color) {
  const Box box = canvas.box();
  plate(canvas, box.inset(4, 4), {.color = color, .rim_width = 5, .radius = 18});
  well(canvas, box.part(0.12, 0.1, 0.76, 0.3), {0x0c0c12, 0.75}, 10);
}

void label(Canvas& canvas, bool on) {
  const Box box = canvas.box();
  cover(canvas, rect(box), Surface::planks, 0x4a2e18);
  tab(canvas, box.inset(4, 2), on, on ? face::crimson : face::slate);
}

void cell(Canvas& canvas) { slot(canvas, canvas.box().inset(3)); }

void artefact_frame(Canvas& canvas) {
  const Box box = canvas.box();
  emboss(canvas, rounded(box.inset(6), 26), material::gold, {.depth = 8, .outline = 2.5});
  well(canvas, box.inset(20), {0x1c0c24, 0.9}, 18);
  for (const double u : {0.12, 0.88})
    for (const double v : {0.12, 0.88}) stud(canvas, box.at(u, v), 9, material::amethyst);
}

void artefact_glow(Canvas& canvas) {
  const Box box = canvas.box();
  glow(canvas, box.center(), box.w * 0.5, Color(0xffd890, 0.9));
  rays(canvas, box.center(), box.w * 0.48, Color(0xfff0c0, 0.5), 16);
}

/// Shows a pale mist at the lower right of a loot cell, under the amount.
void fog(Canvas& canvas) {
  const Box box = canvas.box();
  canvas.fill(radial(box.at(0.7, 0.75), box.w * 0.6, Color(0x000000, 0.7), Color(0x000000, 0)));
}

}  // namespace

void declare_interface_items_screen(Catalogue& catalogue) {
  catalogue.picture("interface/bg_store.png", 1440, 432, hoard);
  // Stretched over the screen's top down to the separator.
  catalogue.picture("interface/item_top_bg.jpg", 1080, 480, [](Canvas& canvas) {
    cover(canvas, rect(canvas.box()), Surface::masonry, 0x3a3440);
    vignette(canvas, canvas.box(), 0.7);
  });
  catalogue.picture("interface/item_down_bg_items.jpg", 1080, 1500,
                    [](Canvas& canvas) { lower_background(canvas, false); });
  catalogue.picture("interface/item_down_bg_artefacts.jpg", 1080, 1500,
                    [](Canvas& canvas) { lower_background(canvas, true); });
  // 0.075 of the screen high; the amount stands in the well at the top, the icon below it.
  catalogue.picture("interface/flag_ruby.png", 160, 144, [](Canvas& canvas) { counter_plate(canvas, 0x6a1c28); });
  catalogue.picture("interface/flag_gold.png", 160, 144, [](Canvas& canvas) { counter_plate(canvas, 0x6a4a18); });
  catalogue.picture("raw/ruby1.png", 128, 114,
                    [](Canvas& canvas) { gem(canvas, canvas.box().scaled(0.9), 0xdc2840, Cut::brilliant); });
  // The strip's two entries, each a quarter of the screen wide and 0.035 of it high.
  catalogue.picture("interface/label_on.jpg", 300, 76, [](Canvas& canvas) { label(canvas, true); });
  catalogue.picture("interface/label_off.jpg", 300, 76, [](Canvas& canvas) { label(canvas, false); });
  // The tabs: four in a row over 0.95 of the screen's width.
  declare_tabs(catalogue, "interface/tab_on.png", "interface/tab_off.png", 256, 96, {.margin_x = 3});
  // A cell of the grid is 0.113 of the screen high.
  catalogue.picture("interface/items_box.png", 216, 216, cell);
  catalogue.picture("interface/frame_artefact.png", 240, 240, artefact_frame);
  catalogue.picture("interface/fon_artefact.png", 240, 240, artefact_glow);
  catalogue.picture("interface/fog.png", 128, 128, fog);
  // The box of the things received: 0.7 of the screen wide and 0.3 of it high.
  catalogue.picture("interface/info_purch_frame.png", 756, 576, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 12, .radius = 24, .ornate = true});
  });
  // The pressed face of "login_btn.png".
  catalogue.picture("interface/login_btn_over.png", 400, 116,
                    [](Canvas& canvas) { button(canvas, canvas.box(), {.color = role::neutral, .pressed = true}); });
}

}  // namespace brisolt::art
