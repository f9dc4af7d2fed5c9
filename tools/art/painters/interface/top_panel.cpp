#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

void background(Canvas& canvas) {
  const Box box = canvas.box();
  cover(canvas, rect(box), Surface::slate);
  for (const double v : {0.085, 0.535}) well(canvas, box.part(0.075, v, 1, 0.36), {0x141a26, 0.5}, 14);
  wire(canvas, segment({0, box.h - 4}, {box.w, box.h - 4}), material::trim, 5);
}

/// Hangs from the panel's lower edge.
void power_plate(Canvas& canvas) {
  const Path plaque = svg("M3-10H321C316 10 306 20 300 42Q297 53 284 53H40Q27 53 24 42C18 20 8 10 3-10Z");
  canvas.soft(plaque.moved({0, 2}), palette::shade, 2);
  cover(canvas, plaque, Surface::slate, palette::slate.darker(0.2));
  canvas.inner_shadow(plaque, {8, {0, 12}, palette::black.alpha(0.5)});
  wire(canvas, plaque, material::trim, 4);
}

void throne(Canvas& canvas, Box box) {
  still_life(canvas, box, [&] {
    emboss(canvas, svg("M25 66V22L32 14L39 18L50 3L61 18L68 14L75 22V66Z"), material::gold);
    emboss(canvas, svg("M33 64V32Q50 12 67 32V64Z"), matte(palette::red), {.outline = 1});
    emboss(canvas, svg("M20 72H80V96H69L65 86H35L31 96H20Z"), material::gold);
    emboss(canvas, rounded({26, 62, 48, 14}, 6), matte(palette::red.lighter(0.1)), {.outline = 1});
    for (const double x : {14, 74})
      emboss(canvas, rounded({x, 52, 12, 26}, 5), material::gold, {.depth = 3, .outline = 1});
  });
}

/// The middle of it is centred under the avatar, and the clear margins hang over the screen's edge.
void vip_badge(Canvas& canvas, Color color, const Material& metal) {
  const Path plaque = svg("M34 32L52 8H194L212 32L194 56H52Z");
  canvas.soft(plaque.moved({0, 3}), palette::shade, 3);
  canvas.fill(plaque, vertical(plaque.bounds(), color.lighter(0.1), color.darker(0.45)));
  wire(canvas, plaque, metal, 5);
  for (const double x : {36, 210}) stud(canvas, {x, 32}, 6, metal);
}

}  // namespace

void declare_interface_top_panel(Catalogue& catalogue) {
  // 0.9 of the screen wide and stretched 1.1 times in height, which holds two rows of counters.
  catalogue.picture("interface/upper_panel/upper_background.jpg", 972, 173, background);
  // 0.09 of the screen wide, behind a resource icon. Its height sets the distance between the rows.
  catalogue.picture("interface/upper_panel/under_rss.png", 97, 70, [](Canvas& canvas) {
    canvas.spot(canvas.box(), {0xffe6a8, 0.4});
  });
  // 0.3 of the screen wide.
  catalogue.picture("interface/upper_panel/under_power.png", 324, 60, power_plate);
  catalogue.picture("interface/upper_panel/icon_power.png", 96, 96,
                    [](Canvas& canvas) { crossed_swords(canvas, canvas.box()); });
  catalogue.picture("interface/upper_panel/icon_throne.png", 128, 128, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = face::blue});
    throne(canvas, canvas.box().scaled(0.66).moved({0, -3}));
  });
  // 1.3 avatars wide; the text is half its height.
  catalogue.picture("interface/vip/vip_active.png", 246, 64,
                    [](Canvas& canvas) { vip_badge(canvas, face::crimson, material::gold); });
  catalogue.picture("interface/vip/vip_off.png", 246, 64,
                    [](Canvas& canvas) { vip_badge(canvas, 0x3a404c, material::iron); });
  // 0.6 of the screen wide.
  catalogue.picture("interface/throne/throne_msg.png", 648, 56, [](Canvas& canvas) {
    band(canvas, canvas.box(), {0x5c1620, 0.94});
  });
  // As high as the screen, along its left edge.
  catalogue.picture("interface/army/alarm1.png", 60, 640, [](Canvas& canvas) {
    const Color red = 0xe81810;
    canvas.fill(horizontal(canvas.box(), {{0, red.alpha(0.85)}, {0.35, red.alpha(0.35)}, {1, red.alpha(0)}}));
  });
}

}  // namespace brisolt::art
