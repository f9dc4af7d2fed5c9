// Animated things of the interface: pointers, locks, badges.

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/random.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

// Runs from -1 to 1 and is 0 at both ends of the loop, so whatever it moves returns to its place.
double bob(Frame frame) { return std::sin(tau * frame.phase()); }

void pointing_hand(Canvas& canvas, Frame frame) {
  constexpr double scale = 1.42;
  constexpr double fingertip_x = 34.5;  // It stands in the middle of the frame, right above the target.
  // The index finger spans x from 25 to 44, hence its middle at 34.5. Scaled by 1.42 that is about
  // 49, the amount by which the hand is shifted left of the centre. The offset has to be scaled
  // because the shift is applied in canvas units.
  canvas.placed({.at = {canvas.width() / 2.0 - fingertip_x * scale, 52 + 16 * bob(frame)}, .scale = scale}, [&] {
    canvas.layer({.outline = 1.6, .shadow = {3, {2, 3}}}, [&] {
      const Relief soft{.depth = 6, .outline = 0.8};
      emboss(canvas, svg("M30 30H78C88 44 92 60 90 78H24L8 72C8 56 22 46 30 30Z"), material::ivory, soft);
      // The curled fingers overlap by 2, so the palm does not show between them. The first element
      // has to name Box, or the type of the list could not be deduced.
      for (const Box finger : {Box{74, 58, 17, 32}, {59, 58, 17, 37}, {43, 58, 18, 41}}) {
        emboss(canvas, rounded(finger, 9), material::ivory, soft);
      }
      emboss(canvas, svg("M25 52Q35 46 45 56L44 128A9.5 9.5 0 0 1 25 128Z"), material::ivory, soft);
      emboss(canvas, svg("M22 46C10 54 4 68 7 84C9 94 22 93 23 84L27 58Z"), material::ivory, soft);
      // The sleeve and its gold band come last, to cover the upper ends of the palm and the
      // fingers.
      emboss(canvas, svg("M20 4Q54-3 88 4L80 30H28Z"), matte(face::blue), soft);
      emboss(canvas, rounded({24, 25, 60, 11}, 5), material::gold, {.depth = 3, .outline = 0.8});
    });
  });
}

void pin(Canvas& canvas, Frame frame) {
  const Box box = canvas.box().scaled(0.8);
  glow(canvas, box.center(), 56, Color{0xffd060, frame.progress()});
  // One progress drives the glow, the change from slate to gold and the bar below, so they finish
  // together.
  round_button(canvas, box, {.color = mix(face::slate, face::gold, frame.progress()), .rim = material::bronze});
  const Point center = box.center() - Point{0, 1};
  // The bar turns from lying flat to upright, about the same point it is built around, so it does
  // not drift off the button.
  canvas.shape(rounded(Box::around(center, 44, 9), 4).rotated(frame.progress() * pi / 2, center), palette::ink, 1,
               palette::trim);
}

void dead_end(Canvas& canvas, Frame frame) {
  // The sign starts at full size and faint, and settles at 0.8 of it as it becomes solid.
  const Box box = canvas.box().scaled(mix(1.0, 0.8, frame.progress()));
  // The opacity belongs to the layer, so button and cross fade as one picture and the button does
  // not show through the cross.
  canvas.layer({.opacity = mix(0.3, 1.0, frame.progress())}, [&] {
    round_button(canvas, box, {.color = face::crimson, .rim = material::iron});
    emboss(canvas, cross_sign(box.scaled(0.42)), material::ivory);
  });
}

void trail(Canvas& canvas, Frame frame) {
  // The first frame stays empty. Without this, the halo, which is 2 wider on each side than the
  // lit part, would paint a sliver even at zero length.
  if (frame.index == 0) return;
  const Box lit_part = canvas.box().inset(6, 14).part(0, 0, frame.progress(), 1);
  canvas.soft(rounded(lit_part.inset(-2), 8), 0xffa820, 7);
  canvas.fill(rounded(lit_part.inset(2), 4), vertical(lit_part, 0xfffbe0, 0xffd050));
}

/// Two doors slide apart and leave the middle clear for the gift behind them.
void gift_cell(Canvas& canvas, Frame frame) {
  const Box box = canvas.box().inset(4);
  // Half the width is exactly one door, so at the end both have left the clipped area completely.
  const double slide = box.w / 2 * smoothstep(0, 1, frame.progress());
  canvas.clipped(rounded(box, 16), [&] {
    for (const double side : {-1, 1}) {
      canvas.placed({.at = {side * slide, 0}}, [&] {
        // Each door paints the whole front and keeps only its own half. The badge and the question
        // mark are thus split cleanly in the middle and match up while the doors are closed. This
        // clip moves with the door, whereas the outer one stays put.
        canvas.clipped(rect(box.part(side < 0 ? 0 : 0.5, 0, 0.5, 1)), [&] {
          cover(canvas, rect(box), Surface::planks, palette::wood);
          wire(canvas, segment(box.at(0.5, 0), box.at(0.5, 1)), material::iron, 12);
          badge(canvas, box.scaled(0.52), face::forest);
          emboss_text(canvas, "?", box.scaled(0.26));
        });
      });
    }
  });
  // Painted after the doors and outside their clip, so that they seem to slide in behind the
  // frame.
  rim(canvas, box, 16, 10, material::bronze);
}

void splash(Canvas& canvas, Frame frame) {
  const double time = frame.progress();
  // The fixed seed gives each drop the same path and size in every frame; only time moves it.
  Random random(2);
  canvas.layer({.opacity = 1 - smoothstep(0.7, 1, time)}, [&] {
    canvas.stroke(ellipse({80, 128}, 12 + 56 * time, 4 + 16 * time), Color{0xc4f860, 0.8}, 5);
    for (int i = 0; i < 16; ++i) {
      // Braces evaluate from left to right, so the sideways draw always comes before the height.
      // The sine ends at 0.9 * pi, about 0.31 of the full height, so the drops are still in the
      // air when the layer has faded out.
      const Point flight{random.spread(64) * time, -random.between(40, 112) * std::sin(pi * time * 0.9)};
      const Box drop = Box::around(Point{80, 128} + flight, 14, 17).scaled(random.between(0.5, 1.2));
      canvas.shape(ellipse(drop), ball(drop, 0x8cd820), 1, 0x2c5c10);
    }
  });
}

void smithing(Canvas& canvas, Frame frame) {
  // The blow lands as the loop starts; the hammer then rises slowly and falls fast.
  const double time = frame.phase();
  // Climbs from 0 to 1 by 0.7, rests until 0.75, then drops at a growing speed: still 0.75 at
  // 0.875 and 0 at the end, which meets the start of the next loop.
  const double raised = time < 0.75 ? smoothstep(0, 0.7, time) : 1 - std::pow((time - 0.75) / 0.25, 2);
  still_life(canvas, canvas.box(), [&] {
    emboss(canvas,
           svg("M6 62H76V71C66 72 62 76 62 81C62 86 68 88 72 90V96H24V90C30 88 36 86 36 81C36 76 30 73 22 72C14 70 8 "
               "66 6 62Z"),
           material::iron, {.outline = 0.5});
    emboss(canvas, rounded({30, 57.5, 32, 5}, 2), material::flame, {.outline = 0.4});
    // The origin is at the grip, so the angle swings the head on the left upwards. At 0 the head's
    // lower edge is at 45 + 12 = 57, just above the glowing bar at 57.5.
    canvas.placed({.at = {90, 45}, .angle = raised * 0.72}, [&] {
      wire(canvas, segment({2, 0}, {-42, 0}), material::wood, 4.5);
      emboss(canvas, rounded({-52, -11, 16, 23}, 2.5), material::silver, {.depth = 2.5, .outline = 0.5});
    });
  });
  // Starts at 0.2 of the firework so that sparks are already flying in the frame of the blow, and
  // is through at 0.6, before the hammer falls again.
  if (time < 0.6) firework(canvas, {184, 226}, 150, 0.2 + time / 0.6 * 0.8, 0xffa828);
}

void free_boost(Canvas& canvas, Frame frame) {
  const Box box = canvas.box().scaled(0.86 + 0.04 * bob(frame));
  // A bright shadow without an offset acts as a halo around the button.
  canvas.layer({.shadow = {6, {}, 0xd0ff70}}, [&] {
    round_button(canvas, box, {.color = palette::green, .rim = material::gold});
    // The chevrons are 0.34 wide but only 0.21 apart, so the second overlaps the first.
    for (const double x : {0.25, 0.46})
      emboss(canvas, chevron_sign(box.part(x, 0.26, 0.34, 0.45)), material::ivory, {.outline = 2});
    gleam(canvas, box, frame.phase());
  });
}

void advert(Canvas& canvas, Frame frame) {
  const Box box = canvas.box();
  rays(canvas, box.center(), 80, {0xffd0d8, 0.7}, 12, frame.phase());
  // Only the gem bobs; the badge in the corner is placed from the whole canvas and stays still.
  gem(canvas, box.scaled(0.68).moved({0, 5 * bob(frame)}), 0xe81c48);
  const Box corner = box.part(0.56, 0.56, 0.38, 0.38);
  badge(canvas, corner, face::forest);
  emboss(canvas, svg("M0 0L9 5L0 10Z").fitted(corner.scaled(0.4).moved({2, -1})), material::ivory);
}

/// Seen from above.
void eagle(Canvas& canvas, Frame frame) {
  const Path wing =
      svg("M8 0C16-14 15-26 6-36L2-51L-2-42L-7-50L-8-39L-14-45L-12-33L-17-35L-12-22L-15-20L-10-10L-10 0Z");
  // Goes from 1 down to 0.44 and back. Seen from above, a beating wing only seems to shorten, so
  // just its length is scaled.
  const double span = 0.72 + 0.28 * std::cos(tau * frame.phase());
  canvas.placed({.at = canvas.box().center()}, [&] {
    canvas.layer({.outline = 1}, [&] {
      canvas.fill(svg("M-14-4L-34-10Q-38 0-34 10L-14 4Z"), palette::plaster);
      for (const double side : {-1, 1}) {
        // A negative factor flips the single drawn wing to the other side of the body.
        canvas.fill(wing.stretched({1, side * span}),
                    linear({12, 0}, {-14, 0}, palette::wood.lighter(0.15), palette::dark_wood.darker(0.3)));
      }
      // Body and head follow the wings, to cover the roots where they meet.
      canvas.fill(ellipse({}, 21, 7), ball(Box::around({}, 42, 14), palette::dark_wood));
      canvas.fill(svg("M25-3L33 0L25 3Z"), palette::gold);
      canvas.fill(ellipse({20, 0}, 8, 5), palette::snow);
    });
  });
}

}  // namespace

void declare_sprites_props(Catalogue& catalogue) {
  catalogue.sheet("arm", pointing_hand);
  catalogue.sheet("itutorial", [](Canvas& canvas, Frame frame) {
    emboss(canvas, arrow_sign(canvas.box().inset(10).moved({0, 12 * bob(frame)}), pi / 2), material::gold,
           {.shadow = 3});
  });
  catalogue.sheet("chest", [](Canvas& canvas, Frame frame) {
    // The lid is fully open at 0.8 of the run, so the remaining frames show it at rest.
    chest(canvas, canvas.box().scaled(0.9), {.bands = material::gold, .open = smoothstep(0, 0.8, frame.progress())});
    // Tied to the frame's index and not to progress: the sparkles begin with the sixth frame,
    // however many the sheet has.
    if (frame.index > 4)
      sparkles(canvas, canvas.box().part(0.2, 0.1, 0.6, 0.45), frame.phase(), {.count = 5, .radius = 20});
  });
  catalogue.sheet("node_unlock", pin);
  catalogue.sheet("node_lock", dead_end);
  catalogue.sheet("trail", trail);
  catalogue.sheet("secret_cell", gift_cell);
  catalogue.sheet("secret_slime", splash);
  catalogue.sheet("craft_hammer", smithing);
  catalogue.sheet("force_free", free_boost);
  catalogue.sheet("ads", advert);
  catalogue.sheet("deagle", eagle);
}

}  // namespace brisolt::art
