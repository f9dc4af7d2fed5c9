/*
 * Registers the main town picture, painting the ground first, then the scenery, then a pale mist
 * over both; the order decides what covers what.
 */
#include "art/town/landscape.h"

#include "art/kit/catalogue.h"
#include "art/kit/random.h"
#include "town/rules/town_space.h"

namespace brisolt::art {

namespace {

void paint_mountain_mist(Canvas& canvas) {
  constexpr Box range{0, 0, 1300, 420};
  canvas.shade(rect(range), [&](Point point) {
    // Both smoothsteps run from a high edge to a low one, so the mist fades to nothing at y 420
    // and x 1300 and its box shows no border.
    const double distance = smoothstep(range.h, 0, point.y) * smoothstep(range.w, range.w / 2, point.x);
    const double wisps = smoothstep(0.48, 0.75, noise({point.x / 170, point.y / 44}, {.octaves = 4}));
    return Color{0xe4f0fa}.alpha(distance * (0.22 + 0.55 * wisps));
  });
}

}  // namespace

void declare_town_landscape(Catalogue& catalogue) {
  constexpr int side = static_cast<int>(town_design_size);
  catalogue.picture("town/main_town.jpg", side, side, [](Canvas& canvas) {
    town::paint_ground(canvas);
    town::paint_scenery(canvas);
    paint_mountain_mist(canvas);
  });
}

}  // namespace brisolt::art
