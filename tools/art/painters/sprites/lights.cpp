/*
 * Paints glowing sprites: rings, glints, bursts, flames, garland bulbs and fireworks. The function
 * at the end ties each sheet key to a painter, mostly through a small lambda that fixes the
 * colours, so one painter serves several sheets. The painters here keep nothing between calls and
 * work out the picture from the frame they are given. Looping motion is driven by phase(), which
 * has to join up at its ends, and motion that runs once by progress(). The ring of the tutorial,
 * the bursts and the sphere share one helper, which lays a bright line over a soft halo.
 */
#include "art/kit/catalogue.h"
#include "art/kit/effects.h"
#include "art/kit/random.h"

namespace brisolt::art {
namespace {

constexpr Color sunlight = 0xffd860;

void shining_ring(Canvas& canvas, Point center, double radius, double width, Color color) {
  canvas.soft(circle(center, radius + width).with_hole(circle(center, radius - width)), color, width);
  canvas.stroke(circle(center, radius), color.lighter(0.75), width * 0.7);
}

void glint(Canvas& canvas, double life, Color color) {
  // Zero at both ends of life and 0.48 of the width in the middle, so the glint grows from nothing
  // and vanishes again without leaving the frame.
  const double radius = canvas.width() * 0.48 * std::sin(pi * life);
  canvas.placed({.at = canvas.box().center(), .angle = life * 1.2 - 0.6}, [&] {
    // A half-size star turned by an eighth of a circle fills the gaps between the main rays. It is
    // nested, so it turns along with them.
    canvas.placed({.angle = pi / 4}, [&] { sparkle(canvas, {}, radius * 0.5, color); });
    sparkle(canvas, {}, radius, color);
  });
}

void tutorial_ring(Canvas& canvas, Frame frame) {
  const Point center = canvas.box().center();
  const double radius = 70 + 3 * std::sin(tau * frame.phase());
  // This ring spreads from 72 to 92 and fades to nothing. When the loop restarts, it reappears
  // close to the main ring, which is painted over it and masks the return.
  shining_ring(canvas, center, mix(72, 92, frame.phase()), 3, sunlight.alpha(0.8 * (1 - frame.phase())));
  canvas.stroke(circle(center, radius), Color{0x7a3c08, 0.55}, 10);
  shining_ring(canvas, center, radius, 7, 0xffb820);
  // Each sparkle travels a quarter turn per loop and ends where the next one began, so the loop
  // has no seam.
  for (int i = 0; i < 4; ++i) sparkle(canvas, center + polar((i + frame.phase()) * pi / 2, radius), 18);
}

void radiance(Canvas& canvas, Frame frame, Color color) {
  const Box box = canvas.box();
  rays(canvas, box.center(), box.w / 2, color.alpha(0.75), 14, frame.phase());
  canvas.spot(box.scaled(0.8), color.alpha(0.55));
  sparkles(canvas, box.inset(12), frame.phase(), {.count = 7, .radius = 14, .color = color.lighter(0.6)});
}

/// A flash whose ring spreads while glints rise from it.
void burst(Canvas& canvas, Frame frame, Color color) {
  const Box box = canvas.box();
  const double time = frame.progress();
  // Rises within the first 0.12, holds until 0.4 and is back at 0 at the end. At 0.7 it is 0.5,
  // and the glow below, dimmed by 1 - time as well, is at 0.15.
  const double strength = smoothstep(0, 0.12, time) * (1 - smoothstep(0.4, 1, time));
  // The square root makes the ring shoot out and then slow down: a quarter of the time already
  // covers half the way, 0.265 of the width.
  const double radius = box.w * mix(0.1, 0.43, std::sqrt(time));
  rays(canvas, box.center(), radius * 1.15, color.alpha(strength), 16, time * 0.3);
  glow(canvas, box.center(), radius, color.alpha(strength * (1 - time)));
  shining_ring(canvas, box.center(), radius, box.w * 0.022, color.alpha(strength));
  // Seeded anew for every frame, so the glints keep their places and sizes from frame to frame. A
  // draw added inside the loop would shift all that follow.
  Random random(1);
  for (int i = 0; i < 12; ++i) {
    // The glints start between 0.45 and 0.8 of the height and rise by at most 0.36, so their
    // centres stay inside the box.
    const Point start = random.in(box.part(0.2, 0.45, 0.6, 0.35));
    sparkle(canvas, start - Point{0, box.h * 0.36 * time}, box.w * random.between(0.04, 0.08) * strength,
            color.lighter(0.5));
  }
}

/// Its first frame is faded in before it plays, so it starts as a whole orb.
void sphere(Canvas& canvas, Frame frame) {
  const Point center = canvas.box().center();
  const double radius = 62 + 18 * std::sin(pi * frame.progress());
  rays(canvas, center, 128, {0xb8f0a0, 0.4 + 0.5 * frame.progress()}, 16, frame.progress());
  canvas.fill(circle(center, radius),
              radial(center, radius, {{0, 0xffffff}, {0.5, {0xc8ffb0, 0.8}}, {1, {0x58c850, 0.55}}}));
  shining_ring(canvas, center, radius, 4, 0x9cf080);
  // Dividing by 6.0 keeps the fraction; with integers all six would sit on one spot. Over the run
  // they make half a turn, three of their own gaps, and so end in the same pattern.
  for (int i = 0; i < 6; ++i) sparkle(canvas, center + polar(tau * (i / 6.0 + frame.progress() / 2), radius), 18);
}

void garland_light(Canvas& canvas, Frame frame, Color color) {
  const Point center = canvas.box().center();
  // At 0 the glow is gone, but the bulb still shows in its plain colour, like a lamp switched off.
  const double brightness = 0.5 + 0.5 * std::sin(tau * frame.phase());
  glow(canvas, center, 20, color.alpha(brightness));
  canvas.shape(circle(center, 5.5), ball(Box::around(center, 11, 11), color.lighter(0.55 * brightness)), 0.7,
               color.darker(0.5));
}

void salute(Canvas& canvas, Frame frame, Color outer, Color inner) {
  // The centre and reach are fixed numbers, not taken from the canvas, so they have to be adjusted
  // if the frame size of these sheets changes.
  firework(canvas, {128, 118}, 124, frame.progress(), outer);
  firework(canvas, {128, 118}, 58, frame.progress(), inner, 1);
}

}  // namespace

void declare_sprites_lights(Catalogue& catalogue) {
  catalogue.sheet("tutorial_circle", tutorial_ring);
  catalogue.sheet("star", [](Canvas& canvas, Frame frame) { glint(canvas, frame.progress(), 0xfff3d0); });
  catalogue.sheet("light_shield", [](Canvas& canvas, Frame frame) { glint(canvas, frame.progress(), 0xcfeeff); });
  catalogue.sheet("star_art", [](Canvas& canvas, Frame frame) { radiance(canvas, frame, 0xa8c8ff); });
  catalogue.sheet("chest_light", [](Canvas& canvas, Frame frame) { radiance(canvas, frame, sunlight); });
  catalogue.sheet("power_up", [](Canvas& canvas, Frame frame) { burst(canvas, frame, 0x9ce860); });
  catalogue.sheet("skill_add_1", [](Canvas& canvas, Frame frame) { burst(canvas, frame, sunlight); });
  catalogue.sheet("chest_tasks_open", [](Canvas& canvas, Frame frame) { burst(canvas, frame, 0xffc038); });
  catalogue.sheet("sphere", sphere);
  for (const char* key : {"flame", "flame2", "halloween_kotel"}) {
    catalogue.sheet(key, [](Canvas& canvas, Frame frame) { fire(canvas, canvas.box().inset(4), frame.phase()); });
  }
  catalogue.sheet("new_year.light_red", [](Canvas& canvas, Frame frame) { garland_light(canvas, frame, 0xff3428); });
  catalogue.sheet("new_year.light_yellow", [](Canvas& canvas, Frame frame) { garland_light(canvas, frame, 0xffcc28); });
  catalogue.sheet("new_year.salut_tree",
                  [](Canvas& canvas, Frame frame) { salute(canvas, frame, sunlight, 0x70c0ff); });
  // The game turns the hue of this one, so it has to be saturated.
  catalogue.sheet("emotions.101", [](Canvas& canvas, Frame frame) { salute(canvas, frame, 0xff3c28, 0xffa020); });
}

}  // namespace brisolt::art
