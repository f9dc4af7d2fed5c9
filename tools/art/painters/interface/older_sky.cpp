// What the older map screen's sky brings, the glaze of ice that creeps over the screen while snow falls, and the close
// button of its ring of faces.

#include <algorithm>
#include <cmath>

#include "art/kit/catalogue.h"
#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"
#include "art/kit/path.h"
#include "art/kit/random.h"

namespace brisolt::art {
namespace {

/// Frost grows in from the edges and thickest in the corners, and leaves the middle clear; ferns of rime branch
/// inwards from the rim. The screen shows it at half opacity, stretched over the whole screen.
void ice_glaze(Canvas& canvas) {
  const Box box = canvas.box();
  const auto depth = [box](Point at) {
    const double dx = std::min(at.x, box.w - at.x) / box.w;
    const double dy = std::min(at.y, box.h - at.y) / box.h;
    const double edge = std::min(dx * 1.8, dy * 1.1);
    return std::clamp(1 - edge / 0.16, 0.0, 1.0);
  };
  canvas.shade(rect(box), [depth](Point at) {
    const double frost = depth(at) * (0.6 + 0.4 * noise({at.x / 90, at.y / 90}, {.octaves = 3}));
    return mix(Color(0xdcefff), Color(0x9ccaf0), noise({at.x / 40, at.y / 40})).alpha(std::clamp(frost, 0.0, 0.95));
  });

  Random random(7);
  const auto fern = [&](Point root, double heading, double length, int level, const auto& self) -> void {
    const Point tip = root + polar(heading, length);
    canvas.stroke(segment(root, tip), Color(0xf4fbff).alpha(0.85), 1.2 + level);
    if (level == 0) return;
    for (int i = 1; i <= 4; ++i) {
      const Point at = root + (tip - root) * (i / 5.0);
      for (const double side : {-1.0, 1.0}) self(at, heading + side * 0.8, length * 0.35, level - 1, self);
    }
  };
  for (int i = 0; i < 110; ++i) {
    // A root on the rim, and a heading towards the middle.
    const double t = random.unit();
    Point root;
    switch (i % 4) {
      case 0: root = {t * box.w, 0}; break;
      case 1: root = {t * box.w, box.h}; break;
      case 2: root = {0, t * box.h}; break;
      default: root = {box.w, t * box.h}; break;
    }
    const Point inward = box.center() - root;
    const double heading = std::atan2(inward.y, inward.x) + random.spread(0.7);
    fern(root, heading, random.between(30, 45 + 70 * depth(root)), 2, fern);
  }
  sparkles(canvas, {0, 0, box.w, box.h * 0.12}, 0, {.count = 24, .radius = 10, .color = palette::white});
  sparkles(canvas, {0, box.h * 0.88, box.w, box.h * 0.12}, 0, {.count = 24, .radius = 10, .color = palette::white});
}

}  // namespace

void declare_interface_older_sky(Catalogue& catalogue) {
  // Stretched over the whole screen.
  catalogue.picture("interface/new_year/ice.png", 540, 960, ice_glaze);
  // The ring of faces' close button: 0.7 of a face, shown 78 map pixels wide and magnified with the map.
  catalogue.picture("interface/marker/close_ring.png", 160, 160, [](Canvas& canvas) {
    round_button(canvas, canvas.box().scaled(0.94), {.color = role::cancel});
    emboss(canvas, cross_sign(canvas.box().scaled(0.4).moved({0, -2})), material::ivory, {.shadow = 2});
  });
}

}  // namespace brisolt::art
