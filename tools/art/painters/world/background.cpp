#include "art/kit/catalogue.h"
#include "art/kit/random.h"
#include "art/world/survey.h"

namespace brisolt::art {
namespace {

/// The colour of the ground under the tiles. It never repeats, which hides that they do.
void paint_ground(Canvas& canvas) {
  const world::Survey survey(2, 0.6);
  canvas.shade(rect(canvas.box()), [&](Point at) {
    const Point wander =
        Point{noise(at / 7, {.octaves = 2, .seed = 1}) - 0.5, noise(at / 7, {.octaves = 2, .seed = 2}) - 0.5} * 7;
    const auto land_at = [&](Point pixel) { return survey.at({pixel.x / canvas.width(), pixel.y / canvas.height()}); };
    world::Land land = land_at(at);
    const world::Land nearby = land_at(at + wander);
    land.snow = nearby.snow;
    land.desert = nearby.desert;
    return ground_color(land, smoothstep(0.2, 0.8, noise({at.x / 6, at.y / 3.5}, {.octaves = 2})));
  });
}

void paint_cloud(Canvas& canvas, int seed) {
  Random random(seed);
  canvas.layer({.opacity = 0.9, .blur = 3}, [&] {
    for (int i = 0; i < 46; ++i) {
      const double along = random.spread(1), body = 1 - along * along;
      const Point center = canvas.box().at(0.5 + 0.39 * along, 0.6 + body * random.between(-0.26, 0.14));
      const double radius = (16 + 30 * body) * random.between(0.55, 1.1);
      const Box box = Box::around(center, 2.9 * radius, 1.7 * radius);
      canvas.soft(ellipse(box.moved({3, 5})), {0xc8d8ee, 0.55}, 9);
      canvas.soft(ellipse(box.scaled(0.9).moved({-2, -3})), {0xffffff, 0.9}, 7);
    }
  });
}

}  // namespace

void declare_world_background(Catalogue& catalogue) {
  // Three pixels to a cell's width.
  catalogue.picture("area/global.jpg", 1440, 1662, paint_ground);
  // Drawn at about 0.0008 of the screen's width to a pixel, and half as tall again.
  for (int i = 1; i <= 4; ++i) {
    catalogue.picture("interface/clouds/" + std::to_string(i) + ".png", 720, 240,
                      [i](Canvas& canvas) { paint_cloud(canvas, i); });
  }
}

}  // namespace brisolt::art
