// The market: its backdrop, the rows of goods, the road of the caravan and the step buttons of the amount box.

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/landmarks.h"
#include "art/kit/scenery.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

const std::string folder = "interface/market/";
constexpr double line = 2;

void background(Canvas& canvas) {
  const Box box = canvas.box();
  cover(canvas, rect(box), Surface::planks, 0x6a4424);
  // An awning of striped cloth along the top.
  for (int i = 0; i < 12; ++i) {
    const Box stripe{i * box.w / 12, 0, box.w / 12, box.h * 0.12};
    canvas.shape(rect(stripe), i % 2 ? Color(0xf0e0c0) : Color(0xa82c2a), 0);
  }
  vignette(canvas, box, 0.7);
}

void row_plate(Canvas& canvas) {
  plate(canvas, canvas.box().inset(2), {.color = 0x2c2430, .rim_width = 3, .radius = 14});
}

/// The road from the market to the castle, seen from the side: 0.96 of the screen wide.
void road(Canvas& canvas) {
  const Box box = canvas.box();
  const Daylight light = daylight::morning;
  sky(canvas, {0, 0, box.w, box.h * 0.6}, {box.w * 0.8, 60}, light);
  hill(canvas, {{0, box.h * 0.55}, {box.w * 0.5, box.h * 0.45}, {box.w, box.h * 0.5}}, box.h, 0x8cb850, 0x4a7030);
  canvas.shape(rect({0, box.h * 0.7, box.w, box.h * 0.12}), lit({0, box.h * 0.7, box.w, box.h * 0.12}, 0xc8a068), line);
  vignette(canvas, box, 0.4);
}

void castle(Canvas& canvas) {
  castle_view(canvas, {.at = {canvas.box().w / 2, canvas.box().h * 0.95}, .scale = 0.55}, daylight::morning);
}

/// A covered wagon, seen from the side, heading right.
void wagon(Canvas& canvas) {
  const Box box = canvas.box();
  emboss(canvas, rounded({20, 70, 170, 50}, 8), material::wood, {.depth = 5, .outline = line});
  canvas.shape(svg("M30 72C30 20 180 20 180 72Z"), lit({30, 20, 150, 52}, 0xf0e6cc), line);
  for (const double x : {60.0, 150.0}) {
    emboss(canvas, circle({x, 126}, 22), material::wood, {.depth = 4, .outline = line});
    stud(canvas, {x, 126}, 6, material::iron);
  }
  wire(canvas, segment({190, 96}, {236, 88}), material::wood, 5);
  (void)box;
}

void step_button(Canvas& canvas, bool plus) {
  const Box box = canvas.box();
  round_button(canvas, box, {.color = plus ? role::confirm : role::destructive});
  emboss(canvas, plus ? plus_sign(box.scaled(0.45)) : rect(Box::around(box.center(), box.w * 0.45, box.h * 0.12)),
         material::ivory);
}

}  // namespace

void declare_interface_market(Catalogue& catalogue) {
  catalogue.picture(folder + "background.jpg", 1080, 1920, background);
  // A row of the list is 0.94 of the screen wide and 0.075 of it high.
  catalogue.picture(folder + "row.png", 1016, 136, row_plate);
  catalogue.picture(folder + "road.png", 1040, 420, road);
  catalogue.picture(folder + "castle.png", 300, 300, castle);
  catalogue.picture(folder + "car.png", 240, 160, wagon);
  // The two tabs, a third of the screen wide, under light labels.
  declare_tabs(catalogue, folder + "tab_on.png", folder + "tab_off.png", 256, 96, {.margin_x = 3});
  catalogue.picture(folder + "plus.png", 128, 128, [](Canvas& canvas) { step_button(canvas, true); });
  catalogue.picture(folder + "minus.png", 128, 128, [](Canvas& canvas) { step_button(canvas, false); });
}

}  // namespace brisolt::art
