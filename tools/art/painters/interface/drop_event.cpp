// The alchemist's cellar of the drop board: its vaulted wall, the three glass vessels, the acid, and the caches'
// rewards.

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"
#include "art/kit/random.h"
#include "art/kit/surfaces.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

const std::string folder = "events/secret_slots/";
constexpr Color acid = 0x8cd820;
constexpr Color acid_light = 0xd8ff8c;

/// The vessels stand at these x, 0.31 of the screen apart, from 0.24 to 0.74 of its height.
constexpr double vessel_x[] = {205, 540, 875};

void cellar(Canvas& canvas) {
  const Box box = canvas.box();
  backdrop(canvas, Surface::masonry, 0x34423c);
  // An arch over each vessel, and the green light that the acid throws on the wall.
  for (const double x : vessel_x) {
    const Box niche = Box::around({x, 930}, 300, 1080);
    const Path arch = Path()
                          .move(niche.at(0, 1))
                          .line(niche.at(0, 0.16))
                          .quad(niche.at(0, 0), niche.at(0.5, 0))
                          .quad(niche.at(1, 0), niche.at(1, 0.16))
                          .line(niche.at(1, 1))
                          .close();
    canvas.fill(arch, Color(0x0e1612, 0.55));
    canvas.inner_shadow(arch, {18, {4, 6}});
    canvas.stroke(arch, Color(0x7a8a7c, 0.6), 6);
    canvas.spot(Box::around({x, 1000}, 520, 900), acid.alpha(0.28), Blend::screen);
  }
  // The floor, and the workbench with its flasks.
  canvas.fill(rect({0, 1500, box.w, box.h - 1500}), vertical({0, 1500, 1, 420}, 0x3a2c22, 0x1c140e));
  canvas.grain(rect({0, 1500, box.w, box.h - 1500}), 0.08, {3, 2});
  cover(canvas, rect({0, 1480, box.w, 40}), Surface::planks, palette::wood);
  Random random(5);
  constexpr Color liquids[] = {0x8cd820, 0xc84ce0, 0x3cb4e8, 0xe8a030};
  for (int i = 0; i < 9; ++i) {
    const double x = 60 + i * 120 + random.spread(20);
    const double size = random.between(60, 90);
    potion(canvas, {x - size / 2, 1480 - size * 1.25, size, size * 1.3}, random.pick(liquids),
           i % 3 == 0 ? Flask::cone : (i % 3 == 1 ? Flask::round : Flask::vial));
  }
  // Drips of acid on the stones.
  for (int i = 0; i < 30; ++i) {
    const Point at{random.between(0, box.w), random.between(200, 1450)};
    const double r = random.between(3, 8);
    canvas.shape(circle(at, r), ball(Box::around(at, 2 * r, 2 * r), acid), 0.8, Color(0x2c5c10));
  }
  vignette(canvas, box, 0.6);
}

/// Glass on a bronze foot, with a cap. The acid rises from 0.93 of the height to 0.09.
void vessel(Canvas& canvas) {
  const Box box = canvas.box();
  const Box glass = {box.w * 0.14, box.h * 0.05, box.w * 0.72, box.h * 0.89};
  const Path tube = rounded(glass, glass.w * 0.38);
  canvas.layer({.shadow = {6, {3, 5}}}, [&] {
    canvas.shape(
        tube, horizontal(glass, {{0, Color(0x9ad0c0, 0.55)}, {0.5, Color(0x18302a, 0.45)}, {1, Color(0x6aa090, 0.55)}}),
        3, palette::ink);
  });
  canvas.fill(rounded({glass.x + glass.w * 0.12, glass.y + 30, glass.w * 0.12, glass.h - 80}, 8),
              Color(0xffffff, 0.35));
  canvas.fill(rounded({glass.right() - glass.w * 0.2, glass.y + 60, glass.w * 0.06, glass.h * 0.5}, 4),
              Color(0xffffff, 0.2));
  // Marks at a quarter, a half and the brim.
  for (const double share : {0.25, 0.5, 1.0}) {
    const double y = box.h * 0.93 - box.h * 0.84 * share;
    wire(canvas, segment({glass.x + 6, y}, {glass.x + glass.w * 0.3, y}), material::bronze, 5);
  }
  for (const double y : {glass.y + glass.h * 0.3, glass.y + glass.h * 0.66}) {
    wire(canvas, segment({glass.x - 4, y}, {glass.right() + 4, y}), material::iron, 10);
  }
  const Path cap = rounded({box.w * 0.08, 0, box.w * 0.84, box.h * 0.07}, 14);
  emboss(canvas, cap, material::bronze, {.outline = 1});
  const Path foot = Path()
                        .move({box.w * 0.1, box.h * 0.93})
                        .line({box.w * 0.9, box.h * 0.93})
                        .line({box.w, box.h})
                        .line({0, box.h})
                        .close();
  emboss(canvas, foot, material::bronze, {.outline = 1});
}

/// Stretched to the acid's height, so it changes only across.
void acid_column(Canvas& canvas) {
  const Box box = canvas.box();
  canvas.fill(rect(box), horizontal(box, {{0, Color(0x3c7c10)},
                                          {0.35, Color(acid)},
                                          {0.5, Color(acid_light)},
                                          {0.65, Color(acid)},
                                          {1, Color(0x3c7c10)}}));
  canvas.fill(rect({box.w * 0.2, 0, box.w * 0.08, box.h}), Color(0xffffff, 0.25));
}

void level_plate(Canvas& canvas) {
  plate(canvas, canvas.box().inset(4), {.color = 0x1e2a24, .rim = material::bronze, .rim_width = 5, .radius = 22});
}

/// The caches: a purse at a quarter, a potion at a half and a chest at the brim, each in its column's colour.
void reward(Canvas& canvas, int column, int cell) {
  constexpr Color colours[] = {0x8cd820, 0x3cb4e8, 0xc84ce0};
  const Color colour = colours[column - 1];
  const Box box = canvas.box();
  glow(canvas, box.center(), box.w * 0.5, colour.alpha(0.55));
  const Box inner = box.scaled(0.78);
  switch (cell) {
    case 3:
      coin_pile(canvas, inner, 2 + column % 2);
      gem(canvas, Box::around(inner.at(0.75, 0.3), 50, 50), colour);
      break;
    case 2: potion(canvas, inner.scaled(0.95), colour, Flask::heart); break;
    default:
      chest(canvas, inner, {.bands = material::gold, .open = 0.4});
      sparkles(canvas, inner, 0.3, {.count = 5, .radius = 12, .color = 0xfff3b8});
      break;
  }
}

}  // namespace

void declare_interface_drop_event(Catalogue& catalogue) {
  catalogue.picture(folder + "background_main.jpg", 1080, 1920, cellar);
  // 0.25 of the screen wide and 0.5 of its height high.
  catalogue.picture(folder + "base.png", 270, 960, vessel);
  catalogue.picture(folder + "green_light.png", 180, 64, acid_column);
  // 0.24 of the screen wide and 0.048 of its height high.
  catalogue.picture(folder + "background_nmb.png", 260, 92, level_plate);
  // 0.085 of the screen's height on each side.
  declare_button(catalogue, folder + "square_btn.png", folder + "square_btn_hit.png", 164, 164,
                 {.color = role::neutral});
  // Shown 0.16 of the screen wide.
  for (int column = 1; column <= 3; ++column) {
    for (int cell = 1; cell <= 3; ++cell) {
      const int gift = 410 + (column - 1) * 3 + (4 - cell);
      catalogue.picture(folder + "rewards" + std::to_string(gift) + ".png", 180, 180,
                        [column, cell](Canvas& canvas) { reward(canvas, column, cell); });
    }
  }
}

}  // namespace brisolt::art
