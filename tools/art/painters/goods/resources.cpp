/*
 * Paints the pictures of raw goods, from grain, timber and ore to ingots, cloth and gems, and
 * enters them in a catalogue under "raw/", with four gems also under "items/". The drawings that
 * take a bare canvas work in fixed coordinates and get their place in the picture from
 * still_life(). The rest are handed a box and pass it to the shared kit painters. Finer grades are
 * built in layers: first the plain ingots or cloth, then a stamp or cord over the same box. Within
 * a drawing, later shapes cover earlier ones, so the order of calls is the order of depth.
 */
#include "art/kit/catalogue.h"
#include "art/kit/glyph.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

constexpr double line = 0.9;

void wheat_ear(Canvas& canvas) {
  // The grain's root lies at the origin, so turning it before moving it swings it about the root.
  // In the opposite order it would circle the origin and leave the stalk.
  const auto kernel = [&](Point at, double angle) {
    const Path grain = svg("M0 0C-6-4-5-11 0-16C5-11 6-4 0 0Z").rotated(angle).moved(at);
    canvas.shape(grain, lit(grain.bounds(), 0xf2c044, 0.45), 0.6, 0x6a4010);
  };
  kernel({0, -47}, 0);
  // From the top down in steps of 8, half a grain's length of 16, so that a pair overlaps the
  // roots of the pair above.
  for (const double y : {-42, -34, -26, -18}) {
    for (const double side : {-1, 1}) kernel({0, y}, side * 0.55);
  }
}

void sheaf(Canvas& canvas) {
  // From the outside inwards, so that the upright ear comes last and lies in front.
  for (const double angle : {-0.72, 0.72, -0.36, 0.36, 0.0}) {
    canvas.placed({.at = {50, 66}, .scale = 0.98, .angle = angle}, [&] {
      // The stalk below the tie turns back by 0.3 of the lean and so spreads less than the ears:
      // at 0.72 it leans 0.72 - 0.216 = 0.504.
      wire(canvas, segment({0, -20}, {0, 0}).line(polar(pi / 2 - angle * 0.3, 28)), matte(palette::thatch), 4.4);
      wheat_ear(canvas);
    });
  }
  // Centred on {50, 66}, the point about which the five stalks turn, to hide their crossing.
  emboss(canvas, rounded({39, 61, 22, 10}, 4), matte(palette::red), {.depth = 2.5, .outline = line});
}

// Draws a log that runs back from its sawn face, whose centre is `end`. The bark is tilted, with a
// far end of radii 11 and 15.5 against 16.5 in front. The face is painted afterwards outside the
// tilted frame, so it covers the near end of the bark and its light stays upright.
void timber(Canvas& canvas, Point end) {
  constexpr double radius = 16.5;
  constexpr double slope = -0.55;
  canvas.placed({.at = end, .angle = slope}, [&] {
    const Path bark =
        Path().arc({}, {radius, radius}, pi / 2, 1.5 * pi).arc({35, 0}, {11, radius - 1}, -pi / 2, pi / 2).close();
    canvas.shape(bark, vertical(bark.bounds(), 0xb07a42, 0x4e2e18), line);
    canvas.stroke(svg("M12-10H34M20-3H42M16 6H30M24 11H38"), Color{0x3a200e, 0.55}, 1.3);
  });
  canvas.shape(circle(end, radius - 2), ball(Box::around(end, 40, 40), 0xf0c884), 2, 0x6a4020);
  for (const double ring : {2.0, 6.0, 10.2}) canvas.stroke(circle(end, ring), Color{0xa86e34, 0.8}, 1.1);
}

void logs(Canvas& canvas) {
  // The upper log sits midway between the lower two, (20 + 54) / 2 = 37, and comes last to rest in
  // front of them.
  for (const Point end : {Point{20, 75}, {54, 75}, {37, 45}}) timber(canvas, end);
}

void boll(Canvas& canvas, Point at, double size) {
  canvas.placed({.at = at, .scale = size}, [&] {
    canvas.shape(star({0, 3}, 5, 27, 12).rotated(pi, {0, 3}), lit({-27, -27, 54, 54}, 0x7a5428), line);
    for (const Point lobe : {Point{0, -11}, {-12, -2}, {12, -2}, {-7, 9}, {7, 9}}) {
      // The gradient's centre is shifted up and to the left of the lobe, which puts the light on
      // that side.
      canvas.shape(circle(lobe, 11.5), radial(lobe - Point{3, 4}, 17, {{0.4, palette::white}, {1, 0xbcc0d4}}), 0.5,
                   0x8a88a0);
    }
  });
}

void cotton(Canvas& canvas) {
  // The stems are drawn first because the bolls have to cover their upper ends.
  wire(canvas, svg("M46 94Q50 60 54 30M48 84L27 62M48 86L72 66"), material::wood, 4.5);
  boll(canvas, {52, 28}, 1.05);
  boll(canvas, {26, 58}, 0.9);
  boll(canvas, {74, 62}, 0.9);
}

void rock(Canvas& canvas, Box box) {
  constexpr Color grey = 0x7e8490;
  canvas.fitted(box, {100, 90}, [&] {
    // The whole outline gets the darkest tone first. The four facets above leave its lower edge
    // bare, which becomes the shadowed underside.
    canvas.shape(svg("M2 62L14 24L46 2L82 16L99 56L82 86L26 88Z"), grey.darker(0.45), 1.4);
    canvas.fill(svg("M14 24L46 2L82 16L64 40L32 44Z"), lit({14, 2, 68, 42}, grey.lighter(0.45)));
    canvas.fill(svg("M2 62L14 24L32 44L36 70L26 88Z"), grey.lighter(0.1));
    canvas.fill(svg("M32 44L64 40L74 66L36 70Z"), grey.darker(0.08));
    canvas.fill(svg("M64 40L82 16L99 56L74 66Z"), grey.darker(0.3));
    for (const Point at : {Point{44, 22}, {52, 55}, {20, 54}, {80, 46}}) {
      // The nugget's x serves as its angle in radians, a cheap way to make the four look
      // different: 44 is almost exactly seven full turns, while 52 leaves about 1.73.
      emboss(canvas, svg("M-8 0L-2-8L8-4L7 5L-3 7Z").rotated(at.x).moved(at), material::bronze,
             {.depth = 3, .outline = 1});
    }
  });
}

void ore(Canvas& canvas) {
  // The big rock goes first, as the two small ones overlap its lower corners.
  rock(canvas, {16, 8, 76, 72});
  rock(canvas, {2, 54, 42, 38});
  rock(canvas, {62, 60, 36, 33});
}

}  // namespace

/// The finer grades of metal and cloth are told apart by more than their colour: steel bears a sword stamped into
/// its ingots, the finest metal a crown; fine cloth is tied with a cord, the finest with a gold tassel as well.
void stamp(Canvas& canvas, Box box, std::string_view mark, const Material& metal) {
  // Call it after ingots() and with the same box, or the marks miss the bars or vanish beneath
  // them. {3, 82}, for example, puts its mark in an 18 by 15 box at {12, 65}.
  still_life(canvas, box, [&] {
    for (const Point at : {Point{3, 82}, {41, 82}, {22, 62}}) {
      emboss(canvas, glyph(mark, {at.x + 9, at.y - 17, 18, 15}), metal, {.depth = 1.5, .outline = 0.8});
    }
  });
}

void cord(Canvas& canvas, Box box, Color color, bool tassel) {
  still_life(canvas, box, [&] {
    const Path band = svg("M36 27L44 22L60 58L52 62Z");
    canvas.shape(band, vertical(band.bounds(), color.lighter(0.3), color.darker(0.3)), line);
    // The knot covers the lower end of the band, where the tassel's string also begins.
    canvas.shape(circle({57, 61}, 5), color.lighter(0.2), line);
    if (!tassel) return;
    wire(canvas, svg("M57 64Q60 74 55 82"), material::gold, 2.2);
    const Path tuft = svg("M49 80L61 80L64 96L46 96Z");
    canvas.shape(tuft, vertical(tuft.bounds(), palette::gold, 0x8a5a10), line);
    for (const double x : {50.0, 54.0, 58.0}) canvas.stroke(segment({x, 84}, {x - 1, 95}), Color{0x6a4008, 0.7}, 1);
  });
}

void declare_goods_resources(Catalogue& catalogue) {
  // Shown from 0.46 to 1.15 times as large, and always 0.89 times as high as wide.
  const auto declare = [&](const std::string& key, const std::function<void(Canvas&, Box)>& paint) {
    catalogue.picture("raw/" + key + ".png", 128, 114, [=](Canvas& canvas) { paint(canvas, canvas.box()); });
  };
  for (const auto& [key, draw] : {std::pair{"food", &sheaf}, {"wood", &logs}, {"cotton", &cotton}, {"ore_1", &ore}}) {
    // The function pointer is copied under its own name, so the painter doesn't refer to the list,
    // which is gone after the loop.
    declare(key, [draw = draw](Canvas& canvas, Box box) { still_life(canvas, box, [&] { draw(canvas); }); });
  }
  declare("gold", [](Canvas& canvas, Box box) { coin_pile(canvas, box); });
  declare("ruby", [](Canvas& canvas, Box box) { gem(canvas, box, 0xe81c48); });

  declare("metal_1", [](Canvas& canvas, Box box) { ingots(canvas, box, {0xc4c4c4, 0x8a8a90, 0x484850, 0.3}); });
  declare("metal_2", [](Canvas& canvas, Box box) {
    ingots(canvas, box, {0xf0faff, 0x9cc4e8, 0x486c9c, 1});
    stamp(canvas, box, "broadsword", material::iron);
  });
  declare("metal_3", [](Canvas& canvas, Box box) {
    ingots(canvas, box, {0xecd4ff, 0x9c6cdc, 0x48288c, 1});
    stamp(canvas, box, "crown", material::gold);
  });
  declare("clouth_1", [](Canvas& canvas, Box box) { cloth_bolt(canvas, box, 0xd4bc8c, 0x8c6a3c); });
  declare("clouth_2", [](Canvas& canvas, Box box) {
    cloth_bolt(canvas, box, 0x3c7cd0, palette::snow);
    cord(canvas, box, 0xe8e0c8, false);
  });
  declare("clouth_3", [](Canvas& canvas, Box box) {
    cloth_bolt(canvas, box, 0xa8389c, palette::gold);
    cord(canvas, box, palette::gold, true);
  });

  struct Stone {
    std::string key;
    Color color;
    Cut cut;
  };
  // The gems are items too.
  for (const Stone& stone : {Stone{"stone_red", 0xf0502c, Cut::trillion},
                             {"stone_blue", material::sapphire.base, Cut::drop},
                             {"stone_green", material::emerald.base, Cut::emerald},
                             {"stone_viol", material::amethyst.base, Cut::hexagon}}) {
    // Capturing by value copies the whole Stone, although `stone` is a reference, so the painters
    // outlive the temporary list.
    declare(stone.key, [=](Canvas& canvas, Box box) { gem(canvas, box, stone.color, stone.cut); });
    catalogue.picture("items/" + stone.key + ".png", 192, 192,
                      [=](Canvas& canvas) { gem(canvas, canvas.box().scaled(0.88), stone.color, stone.cut); });
  }
}

}  // namespace brisolt::art
