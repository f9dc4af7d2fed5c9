// The spring event: a meadow in bloom above a sheet of parchment, the reward's frame and the sword it offers.

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/random.h"
#include "art/kit/scenery.h"
#include "art/kit/surfaces.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

const std::string folder = "interface/spring/";
constexpr Color petals[] = {0xf088ac, 0xf4f0e0, 0xf6d048, 0x9c8ce8};

void blossom(Canvas& canvas, Point at, double radius, Color color, double turn) {
  for (int i = 0; i < 5; ++i) {
    canvas.shape(circle(at + polar(turn + tau * i / 5, radius * 0.58), radius * 0.44),
                 radial(at, radius, color, color.lighter(0.8)), 0.6, color.darker(0.5));
  }
  canvas.fill(circle(at, radius * 0.22), palette::gold);
}

void flowers(Canvas& canvas, Box area, int count, int seed) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    const Point at = random.in(area);
    canvas.stroke(segment(at, at + Point{random.spread(4), 18}), palette::grass.darker(0.3), 2);
    blossom(canvas, at, random.between(6, 12), random.pick(petals), i);
  }
}

/// A meadow under a morning sky, with two trees in blossom.
void meadow(Canvas& canvas) {
  const Box box = canvas.box();
  const Daylight light = daylight::morning;
  sky(canvas, {0, 0, box.w, 300}, {200, 60}, light);
  mountain(canvas, {560, 120, 600, 200}, light, 0.8, 6);
  hill(canvas, {{0, 290}, {400, 250}, {800, 300}, {1080, 270}}, box.h, 0x9cc858, 0x5c8a34);
  for (const double x : {160.0, 900.0}) {
    oak(canvas, {x, 330}, 220, 0x8cb850, 0xc8e080);
    Random random(static_cast<int>(x));
    for (int i = 0; i < 40; ++i) {
      blossom(canvas, {x + random.spread(95), 330 - 120 + random.spread(70)}, random.between(5, 9), 0xf4b8cc, i);
    }
  }
  flowers(canvas, {0, 320, box.w, box.h - 330}, 90, 3);
  vignette(canvas, box, 0.35);
}

void sheet(Canvas& canvas) {
  const Box box = canvas.box();
  cover(canvas, rect(box), Surface::parchment);
  flowers(canvas, {20, box.h - 120, box.w - 40, 90}, 40, 9);
  for (const double x : {30.0, box.w - 30}) flowers(canvas, {x - 20, 40, 40, box.h - 200}, 18, static_cast<int>(x));
  vignette(canvas, box, 0.3);
}

void spring_sword(Canvas& canvas) {
  const Box box = canvas.box();
  sword(canvas, box.scaled(0.9), material::gold);
  Random random(6);
  for (int i = 0; i < 6; ++i) {
    blossom(canvas, {box.w * 0.3 + random.spread(22), box.h * 0.72 + random.spread(22)}, random.between(7, 10),
            random.pick(petals), i);
  }
}

}  // namespace

void declare_interface_spring_event(Catalogue& catalogue) {
  // A quarter of the screen high, and the rest below it.
  catalogue.picture(folder + "spring_panel_up.jpg", 1080, 480, meadow);
  catalogue.picture(folder + "spring_panel_down.jpg", 1080, 1440, sheet);
  // 0.9 of the screen wide and 0.2 of it high.
  catalogue.picture(folder + "reward_frame.png", 972, 384, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(6), {.surface = Surface::parchment, .rim_width = 4, .radius = 18, .ornate = true});
  });
  // The claim button, half the screen wide; a press dims it.
  catalogue.picture("interface/bookmark_off_hit.png", 460, 120,
                    [](Canvas& canvas) { button(canvas, canvas.box(), {.color = role::confirm}); });
  catalogue.picture("things/equip_6_4_3.png", 192, 192, spring_sword);
}

}  // namespace brisolt::art
