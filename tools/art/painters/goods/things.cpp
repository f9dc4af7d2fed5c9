// The jewellery that the forge makes and the player wears: a crown, a necklace and a ring for each gem.

#include <fmt/format.h>

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

/// Shown in cells of 0.113 of the screen's height, and in the forge's somewhat larger ones.
constexpr int thing_size = 192;
constexpr double line = 1.2;

struct Jewel {
  const char* gem;
  Material glass;
  Material metal;
};

void necklace(Canvas& canvas, Box box, const Jewel& jewel) {
  const Point top_left = box.at(0.18, 0.14);
  const Point top_right = box.at(0.82, 0.14);
  const Point bottom = box.at(0.5, 0.68);
  wire(canvas, spline({top_left, box.at(0.24, 0.5), bottom, box.at(0.76, 0.5), top_right}), jewel.metal, 6);
  for (int i = 1; i < 6; ++i) {
    const double t = i / 6.0;
    const Point bead{box.x + box.w * (0.2 + 0.6 * t), box.y + box.h * (0.3 + 0.3 * (1 - std::abs(t - 0.5) * 2))};
    stud(canvas, bead, box.w * 0.035, jewel.metal);
  }
  emboss(canvas, rounded(Box::around(box.at(0.5, 0.76), box.w * 0.2, box.w * 0.24), box.w * 0.06), jewel.metal,
         {.depth = 5, .outline = line});
  stud(canvas, box.at(0.5, 0.77), box.w * 0.075, jewel.glass);
}

void ring(Canvas& canvas, Box box, const Jewel& jewel) {
  const Point centre = box.at(0.5, 0.6);
  emboss(canvas, circle(centre, box.w * 0.3).with_hole(circle(centre, box.w * 0.21)), jewel.metal,
         {.depth = 5, .outline = line});
  emboss(canvas, star(box.at(0.5, 0.28), 6, box.w * 0.16, box.w * 0.11), jewel.metal, {.depth = 4, .outline = line});
  stud(canvas, box.at(0.5, 0.28), box.w * 0.1, jewel.glass);
}

}  // namespace

void declare_goods_things(Catalogue& catalogue) {
  const Jewel jewels[] = {{"green", material::emerald, material::silver},
                          {"blue", material::sapphire, material::silver},
                          {"red", material::ruby, material::gold},
                          {"viol", material::amethyst, material::gold}};
  for (const Jewel& jewel : jewels) {
    const auto name = [&](int piece) { return fmt::format("things/equip_{}_{}.png", piece, jewel.gem); };
    catalogue.picture(name(1), thing_size, thing_size, [jewel](Canvas& canvas) {
      const Box box = canvas.box();
      crown(canvas, box.scaled(0.86), jewel.metal, jewel.glass.base);
      sparkle(canvas, box.at(0.3, 0.3), 14);
    });
    catalogue.picture(name(2), thing_size, thing_size,
                      [jewel](Canvas& canvas) { necklace(canvas, canvas.box().scaled(0.92), jewel); });
    catalogue.picture(name(3), thing_size, thing_size, [jewel](Canvas& canvas) {
      ring(canvas, canvas.box().scaled(0.92), jewel);
      sparkle(canvas, canvas.box().at(0.62, 0.2), 12);
    });
  }
}

}  // namespace brisolt::art
