// The New Year tree: a snowy night, the tree in its tiers, what hangs on it, the slots and the table of prizes.

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/landmarks.h"
#include "art/kit/random.h"
#include "art/kit/scenery.h"
#include "art/kit/surfaces.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

// These names live in the unnamed namespace, so the market's own `folder` and `line` do not clash
// with them as long as the two files are compiled apart.
const std::string folder = "new_year/";
constexpr double line = 2;
constexpr Color fir = 0x2c6e3c;
// Lights the mountains and cottages only; the sky, the moon and the snow carry their own colours
// in night_village.
constexpr Daylight night{0x0c1430, 0x223a6c, 0x5a6c9c, 0xc8d8f0, 0x1c2848, 0x8498c0};

/// A village under snow at night, with lit windows and a sky full of stars.
void night_village(Canvas& canvas) {
  const Box box = canvas.box();
  canvas.fill(rect(box), vertical(box, {{0, Color(0x0a1028)}, {0.45, Color(0x2a3c70)}, {1, Color(0x1a2444)}}));
  // The seed is fixed, so that painting the picture again scatters the same stars.
  Random random(12);
  for (int i = 0; i < 140; ++i) {
    // Stars reach down to 900 although the first mountain's box starts at 700; the mountains are
    // painted later and cover those behind them.
    const Point at{random.between(0, box.w), random.between(0, 900)};
    canvas.fill(circle(at, random.between(0.8, 2.4)), Color(0xffffff, random.between(0.4, 0.95)));
  }
  sparkles(canvas, {0, 0, box.w, 700}, 0.2, {.count = 12, .radius = 10, .color = 0xffffff});
  glow(canvas, {860, 220}, 160, Color(0xf0f4ff, 0.35));
  // The gradient's centre sits 15 left of and above the disc's own, which shades the moon's lower
  // right and makes it look round.
  canvas.fill(circle({860, 220}, 58), radial({845, 205}, 70, 0xffffff, 0xd8e0f0));
  // From here the scene is laid from far to near: mountains, far hill, cottages, woods, near hill.
  // Moving a call changes what hides what.
  mountain(canvas, {-80, 700, 700, 420}, night, 0.7, 2);
  mountain(canvas, {480, 740, 700, 380}, night, 0.5, 8);
  hill(canvas, {{0, 1060}, {360, 1010}, {760, 1050}, {1080, 1000}}, box.h, 0xe8f0fa, 0xa8b8d8);
  for (int i = 0; i < 5; ++i) {
    // Cottages stand at x = 110, 325, 540, 755 and 970, with y going 1080, 1110, 1080 and so on.
    // The `.0` matters: a plain int computed from `i` would be a narrowing conversion inside these
    // braces and would not compile.
    cottage_view(canvas, {.at = {110 + i * 215.0, 1080 + (i % 2) * 30.0}, .scale = 0.55}, night, 0x3c4c6c);
  }
  woods(canvas, {0, 1120}, {1080, 1110}, {.trees = 30, .height = 90, .depth = 40});
  hill(canvas, {{0, 1240}, {540, 1200}, {1080, 1250}}, box.h, 0xf4f8ff, 0xb8c8e4);
  canvas.grain(rect({0, 1200, box.w, box.h - 1200}), 0.05);
  vignette(canvas, box, 0.55);
}

/// One tier of the tree: a skirt of needles with snow along its lower edge.
void tier(Canvas& canvas, double top, double bottom, double half_width, int seed) {
  Random random(seed);
  Path skirt = Path().move({320, top});
  const int teeth = 7;
  for (int i = 0; i <= teeth; ++i) {
    const double t = static_cast<double>(i) / teeth;
    // t runs from 0 to 1, so x runs from 320 - half_width to 320 + half_width, around the middle
    // of the 640 wide frame. For a half width of 300 that is 20 to 620.
    const double x = 320 + half_width * (2 * t - 1);
    // Odd points are raised by 28, which makes the zigzag. The eight points start at `bottom` on
    // the left and end 28 above it on the right.
    skirt.line({x, bottom - (i % 2 ? 28 : 0)});
  }
  skirt.close();
  canvas.shape(skirt, lit(skirt.bounds(), fir, 0.35), line, fir.darker(0.6));
  for (int i = 0; i < 60; ++i) {
    const double t = random.unit();
    // Roots keep out of the top 30% of the tier, where the skirt is narrowest.
    const Point root{320 + (t * 2 - 1) * half_width * 0.9 * (0.3 + 0.7 * random.unit()),
                     top + (bottom - top) * (0.3 + 0.7 * random.unit())};
    canvas.stroke(segment(root, root + polar(pi / 2 + random.spread(0.8), random.between(14, 26))),
                  mix(fir.darker(0.4), fir.lighter(0.35), random.unit()), 2);
  }
  Path snow = Path().move({320 - half_width, bottom - 6});
  // The snow's wavy upper edge, in steps of 10. The half widths in use (300, 240, 180, 120) are
  // multiples of 10, so the last step lands on the right end; another width would stop short of
  // it. Feeding `top` to the noise gives tiers at different heights different drifts.
  for (double x = -half_width; x <= half_width; x += 10) {
    snow.line({320 + x, bottom - 14 - 10 * noise({x / 50, top / 100}, {.octaves = 2})});
  }
  snow.line({320 + half_width, bottom + 2}).line({320 - half_width, bottom + 2}).close();
  // A vertical gradient needs only a height, hence the box 1 wide. It spans bottom - 30 to bottom
  // + 4, around the strip of snow.
  canvas.shape(snow, vertical({0, bottom - 30, 1, 34}, 0xffffff, 0xc8dcf0), 1.2, 0x6a88b0);
}

void tree(Canvas& canvas) {
  canvas.fill(ellipse({320, 965}, 230, 28), Color(0x0c1430, 0.35));
  // The trunk is painted before the tiers, so the lowest one, which ends at 900, hides its top 40
  // pixels.
  emboss(canvas, rect({290, 860, 60, 110}), material::wood, {.outline = line});
  canvas.layer({.shadow = {8, {4, 6}}}, [&] {
    // Tiers go from the lowest up, each overlapping the one before: the second ends at 700, 140
    // below the first's tip at 560. Its snowy edge therefore covers that tip.
    tier(canvas, 560, 900, 300, 1);
    tier(canvas, 380, 700, 240, 2);
    tier(canvas, 220, 520, 180, 3);
    tier(canvas, 100, 340, 120, 4);
  });
}

void star_overlay(Canvas& canvas) {
  glow(canvas, {320, 80}, 110, Color(0xfff0a0, 0.6));
  // Centred just above the tree's tip at (320, 100), which it covers.
  emboss(canvas, star({320, 82}, 5, 62, 26), material::gold, {.outline = line, .shadow = 3});
  sparkle(canvas, {356, 52}, 18);
}

/// A string of bulbs in turns of colour along a sagging curve.
void lights_overlay(Canvas& canvas, double y, double half_width, int seed) {
  constexpr Color bulbs[] = {0xff5048, 0xffd040, 0x58c8ff, 0x70e070};
  Random random(seed);
  // A point of the string for t from 0 to 1: the ends lie at `y`, the middle 44 lower. With y =
  // 300 and half_width = 130 it goes from (190, 300) through (320, 344) to (450, 300).
  const auto course = [&](double t) { return Point{320 + (2 * t - 1) * half_width, y + 44 * std::sin(t * pi)}; };
  Path wire_path = Path().move(course(0));
  for (int i = 1; i <= 30; ++i) wire_path.line(course(i / 30.0));
  canvas.stroke(wire_path, Color(0x1c2414), 3);
  for (int i = 0; i < 11; ++i) {
    // Bulbs sit in the middles of eleven equal parts, so none falls on an end of the string, and
    // hang 10 below the wire.
    const Point at = course((i + 0.5) / 11) + Point{0, 10};
    // The seed shifts the order of colours: string 0 starts with red, string 1 with yellow. It
    // must not be negative, or the index could be too.
    const Color color = bulbs[(i + seed) % 4];
    glow(canvas, at, 26, color.alpha(0.55));
    canvas.shape(ellipse(at, 9, 13), radial(at + Point{-3, -4}, 14, color.lighter(0.6), color), 1.2, color.darker(0.5));
  }
  (void)random;
}

void toy_overlay(Canvas& canvas, Point at, Color color) {
  // `at` is the ball's centre. The thread ends under the cap, which is painted after the ball and
  // overlaps its top by 3 pixels.
  wire(canvas, segment(at + Point{0, -40}, at + Point{0, -26}), material::gold, 2);
  canvas.layer({.shadow = {4, {2, 3}}}, [&] {
    canvas.shape(circle(at, 28), radial(at + Point{-10, -10}, 34, color.lighter(0.55), color.darker(0.2)), line,
                 color.darker(0.6));
  });
  emboss(canvas, rect({at.x - 8, at.y - 34, 16, 9}), material::gold, {.outline = 1.2});
  canvas.fill(ellipse(at + Point{-9, -10}, 7, 4), Color(0xffffff, 0.7));
}

void slot_box(Canvas& canvas, Color light, const std::string& glyph_name) {
  slot(canvas, canvas.box().inset(6), light);
  // An empty name leaves the slot bare, as for the active box; otherwise a faint white glyph hints
  // at what belongs there.
  if (!glyph_name.empty()) {
    icon(canvas, canvas.box().scaled(0.55), {.glyph = glyph_name, .material = matte(Color(0xffffff, 0.35))});
  }
}

void prize_table(Canvas& canvas) {
  const Box box = canvas.box();
  parchment_sheet(canvas, box.inset(6));
  struct Row {
    int chance;
    std::function<void(Canvas&, Box)> draw;
  };
  // The chances add up to 100. They are painted into the picture as bare numbers, so changing them
  // means painting it again.
  const Row rows[] = {
      {40, [](Canvas& c, Box b) { coin_pile(c, b, 3); }},
      {20, [](Canvas& c, Box b) { cloth_bolt(c, b, 0x8c5ab8, 0xf2c450); }},
      {15, [](Canvas& c, Box b) { ingots(c, b, material::iron); }},
      {15, [](Canvas& c, Box b) { gem(c, b, 0xdc2840); }},
      {10, [](Canvas& c, Box b) { crown(c, b); }},
  };
  double y = 60;
  for (const Row& row : rows) {
    emboss_text(canvas, std::to_string(row.chance), {160, y + 40, 200, 130}, material::bronze);
    row.draw(canvas, {560, y + 20, 220, 180});
    // Rows start at 60, 310, 560, 810 and 1060. The separator comes after the step, 230 below its
    // row's start, so the last one lies at 1290. A sixth row would run past the picture's height
    // of 1400.
    y += 250;
    separator(canvas, {100, y - 20, box.w - 200, 16}, material::bronze);
  }
}

}  // namespace

void declare_interface_new_year_tree(Catalogue& catalogue) {
  catalogue.picture(folder + "background.jpg", 1080, 1920, night_village);
  // 0.56 of the screen high; what hangs on it is painted in the same frame, to be laid over it.
  catalogue.picture(folder + "tree.png", 640, 1000, tree);
  catalogue.picture(folder + "star.png", 640, 1000, star_overlay);
  catalogue.picture(folder + "lights_1.png", 640, 1000, [](Canvas& canvas) { lights_overlay(canvas, 300, 130, 0); });
  catalogue.picture(folder + "lights_2.png", 640, 1000, [](Canvas& canvas) { lights_overlay(canvas, 620, 230, 1); });
  // Toy positions are in the tree's own coordinates; moving a tier in tree() means moving these,
  // the lights and the star with it.
  catalogue.picture(folder + "toy_1.png", 640, 1000, [](Canvas& canvas) { toy_overlay(canvas, {240, 470}, 0xdc2840); });
  catalogue.picture(folder + "toy_2.png", 640, 1000, [](Canvas& canvas) { toy_overlay(canvas, {420, 440}, 0x2f84e8); });
  catalogue.picture(folder + "toy_3.png", 640, 1000, [](Canvas& canvas) { toy_overlay(canvas, {190, 780}, 0xf2c450); });
  catalogue.picture(folder + "toy_4.png", 640, 1000, [](Canvas& canvas) { toy_overlay(canvas, {470, 760}, 0xa04ce0); });
  // 0.095 of the screen high.
  catalogue.picture(folder + "box_active.png", 184, 184, [](Canvas& canvas) { slot_box(canvas, 0xf2c450, ""); });
  catalogue.picture(folder + "box_star.png", 184, 184,
                    [](Canvas& canvas) { slot_box(canvas, 0x6a88b0, "star-formation"); });
  catalogue.picture(folder + "box_lights.png", 184, 184,
                    [](Canvas& canvas) { slot_box(canvas, 0x6a88b0, "light-bulb"); });
  catalogue.picture(folder + "box_toys.png", 184, 184,
                    [](Canvas& canvas) { slot_box(canvas, 0x6a88b0, "round-star"); });
  catalogue.picture(folder + "item_cell.png", 220, 220, [](Canvas& canvas) { slot(canvas, canvas.box().inset(6)); });
  catalogue.picture(folder + "btn_clear.png", 80, 80, [](Canvas& canvas) {
    round_button(canvas, canvas.box().inset(3), {.color = role::destructive});
    emboss(canvas, cross_sign(canvas.box().scaled(0.42)), material::ivory);
  });
  catalogue.picture(folder + "btn_change.png", 80, 80, [](Canvas& canvas) {
    round_button(canvas, canvas.box().inset(3), {.color = role::confirm});
    emboss(canvas, arrow_sign(canvas.box().scaled(0.45)), material::ivory);
  });
  // 0.55 of the screen wide.
  declare_button(catalogue, folder + "btn_gift.png", folder + "btn_gift_over.png", 460, 120, {.color = role::neutral});
  catalogue.picture(folder + "prize_table.jpg", 972, 1400, prize_table);
}

}  // namespace brisolt::art
