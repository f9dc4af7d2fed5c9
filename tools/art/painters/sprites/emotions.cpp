// The faces that players show over their castles and armies. They are drawn about their centre, 40 units in radius.

#include "art/kit/catalogue.h"
#include "art/kit/effects.h"

namespace brisolt::art {
namespace {

constexpr Color yellow = 0xfcc838;
constexpr Color mouth = 0x6a1c14;

// Has to be the first thing painted of a face, since the disc covers what lies beneath it.
void head(Canvas& canvas, Color color) {
  canvas.shape(circle({}, 40), ball(Box::around({}, 80, 80), color), 2);
  canvas.spot({-27, -35, 34, 20}, palette::white.alpha(0.6));
}

/// The left half of something symmetrical, with its mirror image.
Path both_sides(const Path& left) { return Path(left).add(left.mirrored(0)); }

void open_eyes(Canvas& canvas) {
  canvas.shape(both_sides(ellipse({-14, -9}, 8, 10)), palette::white, 1.2);
  // The pupils sit 1 inward and 2 below the middle of the whites. Being mirrored, they both lean
  // towards the nose.
  canvas.fill(both_sides(circle({-13, -7}, 4.5)), palette::ink);
}

void smiling(Canvas& canvas, double phase) {
  head(canvas, yellow);
  // The lids replace the open eyes for a fifth of the loop, well away from its ends.
  const bool blinks = phase > 0.7 && phase < 0.9;
  blinks ? canvas.stroke(both_sides(svg("M-22-7Q-14-2-6-7")), palette::ink, 3) : open_eyes(canvas);
  canvas.stroke(svg("M-22 12Q0 36 22 12"), mouth, 4);
}

void laughing(Canvas& canvas, double phase) {
  head(canvas, yellow);
  canvas.stroke(both_sides(svg("M-24-8Q-15-21-6-8")), palette::ink, 3.5);
  // The height swings between 0.76 and 1 of the drawn one. It is stretched from y = 4, the upper
  // lip, so that edge stays still and the teeth, which start there, stay attached.
  const Path grin = svg("M-25 4H25C23 40-23 40-25 4Z").stretched({1, 0.88 + 0.12 * std::sin(2 * tau * phase)}, {0, 4});
  canvas.shape(grin, mouth, 1.2);
  // The teeth are a plain rectangle and the tongue an ellipse; the clip trims both to the mouth as
  // it moves.
  canvas.clipped(grin, [&] {
    canvas.fill(rect({-25, 4, 50, 7}), palette::white);
    canvas.fill(ellipse({0, 30}, 14, 9), 0xf06a68);
  });
}

void crying(Canvas& canvas, double phase) {
  head(canvas, yellow);
  open_eyes(canvas);
  // The mouth is added after mirroring because it already spans both halves.
  canvas.stroke(both_sides(svg("M-26-18L-9-26")).add(svg("M-14 25Q0 11 14 25")), mouth, 3.5);
  // The tear grows from 0.4 to 1.1 at mid-loop and shrinks back, while it slides from (-21, 4) to
  // (-27, 34).
  const Path tear = svg("M0-8C8 3 5 7 0 7C-5 7-8 3 0-8Z").scaled(0.4 + std::sin(pi * phase) * 0.7);
  canvas.shape(both_sides(tear.moved({-21 - 6 * phase, 4 + 30 * phase})), 0x78ccff, 1, palette::blue);
}

void raging(Canvas& canvas, double phase) {
  // Painted before the head, so that the steam comes out from behind it. Its opacity falls to 0 by
  // the end of the loop, which hides the jump back to the start.
  for (const double side : {-1, 1})
    puff(canvas, {side * (34 + 8 * phase), -24 - 18 * phase}, 6 + 9 * phase, {0xffffff, 1 - phase * phase});
  // The half sine is 0 at both ends of the loop, so the face reddens and recovers without a jump
  // in colour.
  head(canvas, mix(Color{0xf07830}, 0xe03828, std::sin(pi * phase)));
  open_eyes(canvas);
  canvas.stroke(both_sides(svg("M-26-23L-5-13")), palette::ink, 5.5);
  canvas.shape(rounded({-18, 13, 36, 14}, 6), palette::white, 1.5);
  canvas.stroke(svg("M-18 20H18M-9 13V27M0 13V27M9 13V27"), palette::ink, 1.2);
}

void in_love(Canvas& canvas, double phase) {
  head(canvas, yellow);
  const Path heart = svg("M0 11C-22-3-7-17 0-6C7-17 22-3 0 11Z").scaled(1.15 + 0.2 * std::sin(2 * tau * phase));
  canvas.shape(both_sides(heart.moved({-16, -9})), vertical({0, -22, 1, 26}, 0xff6878, 0xd01830), 1.2);
  canvas.shape(svg("M-16 14Q0 19 16 14C13 33-13 33-16 14Z"), mouth, 1);
}

void taunting(Canvas& canvas, double phase) {
  head(canvas, yellow);
  // The clip keeps only the right eye of the pair; the stroke below draws the left one squeezed
  // shut.
  canvas.clipped(rect({0, -40, 40, 80}), [&] { open_eyes(canvas); });
  canvas.stroke(svg("M-23-14L-8-8L-23-3"), palette::ink, 3.5);
  // It swings about (0, 17), its root. The mouth is stroked afterwards because its middle passes
  // there, at y = 17.5, and covers the flat upper edge.
  const Path tongue = svg("M-10 17H12V31A11 11 0 0 1-10 31Z").rotated(0.22 * std::sin(2 * tau * phase), {0, 17});
  canvas.shape(tongue, vertical(tongue.bounds(), 0xd03848, 0xf8808c), 1.2);
  canvas.stroke(svg("M-22 11Q0 24 22 11"), mouth, 5);
}

}  // namespace

void declare_sprites_emotions(Catalogue& catalogue) {
  int number = 0;
  // The position in this list gives the sheet its number, from emotions.1 to emotions.6, so a face
  // inserted in the middle renumbers those after it.
  for (const auto paint : {smiling, laughing, crying, raging, in_love, taunting}) {
    catalogue.sheet("emotions." + std::to_string(++number), [paint](Canvas& canvas, Frame frame) {
      const double swing = std::sin(tau * frame.phase());
      // The absolute value makes the face hop twice in each loop, up to 3 units at either extreme,
      // while it tilts left and right once.
      canvas.placed({.at = {64, 66 - 3 * std::abs(swing)}, .scale = 1.15, .angle = 0.08 * swing}, [&] {
        canvas.layer({.shadow = {3, {1, 3}}}, [&] { paint(canvas, frame.phase()); });
      });
    });
  }
}

}  // namespace brisolt::art
