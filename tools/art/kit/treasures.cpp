/*
 * Paints small objects such as coins, gems, flasks and chests from fixed coordinates in a space of
 * 100 by 100 units. The public painters hand still_life a lambda; it scales that space into the
 * box and runs the lambda inside a layer, so the finished drawing gets one outline and shadow.
 * Within the lambda, shapes go down from back to front, so reordering the calls changes what hides
 * what. Glints and glows that follow still_life use the coordinates of the box itself and stay
 * outside that layer.
 */
#include "art/kit/treasures.h"

#include "art/kit/effects.h"
#include "art/kit/random.h"

namespace brisolt::art {
namespace {

constexpr double line = 0.9;

// Used for the stamp on coins as well as the crown, so a change here shows in both; crown() also
// places its studs by these tips.
Path crown_shape() { return svg("M20 76L9 32L31 52L50 20L69 52L91 32L80 76Q50 84 20 76Z"); }

// The dark ellipse, shifted right and down, peeps out as the thickness of the coin. The caller
// must leave room for it: centre 48 and radius 43 put the right edge at 48 + 43 * 1.13 = 96.6.
void coin_face(Canvas& canvas, Point center, double radius, const Material& metal) {
  const Box box = Box::around(center, 2 * radius, 2 * radius);
  canvas.shape(ellipse(box.moved({radius * 0.13, radius * 0.05})), metal.dark, line);
  canvas.shape(ellipse(box), sheen(box, metal), line * 0.6, metal.dark.darker(0.4));
  canvas.bevel(ellipse(box), radius * 0.12);
  canvas.fill(ellipse(box.scaled(0.76)), lit(box, mix(metal.base, metal.dark, 0.2), 0.2));
  canvas.bevel(ellipse(box.scaled(0.76)), radius * 0.08, -0.8);
  const Path stamp = crown_shape().fitted(box.scaled(0.52));
  canvas.fill(stamp.moved(Point{0.04, 0.06} * radius), metal.dark);
  canvas.fill(stamp, vertical(stamp.bounds(), metal.light, metal.base));
}

// Builds upwards from the foot, so a height of 6 puts the top face 6 * 6.2 = 37.2 units above it.
// The generator is the caller's, so successive stacks continue one sequence and wobble
// differently.
void coin_stack(Canvas& canvas, Point foot, int height, Random& random) {
  constexpr Point radii{17, 7.5};
  constexpr double thickness = 6.2;
  const Material& gold = material::gold;
  for (int i = 0; i < height; ++i) {
    const Point top = foot + Point{random.spread(1.5), -thickness * (i + 1)};
    // The first arc runs over the far rim from left to right, the second returns along the near
    // rim one thickness lower, and closing adds the left side.
    const Path edge = Path().arc(top, radii, pi, tau).arc(top + Point{0, thickness}, radii, 0, pi).close();
    canvas.shape(edge, cylinder(edge.bounds(), mix(gold.base, gold.dark, 0.3)), 0.7, gold.dark.darker(0.55));
    const Box face = Box::around(top, 2 * radii.x, 2 * radii.y);
    canvas.fill(ellipse(face), linear(face.at(0.1, 0), face.at(0.9, 1), gold.light, gold.base));
    canvas.stroke(ellipse(face.scaled(0.68)), gold.dark.alpha(0.45), 1);
  }
}

// Neighbouring corners must be adjacent in the list, with the last joining the first, because
// step_cut builds one facet per pair. The default serves the hexagon.
std::vector<Point> girdle(Cut cut) {
  switch (cut) {
    case Cut::emerald: return {{32, 8}, {68, 8}, {83, 23}, {83, 77}, {68, 92}, {32, 92}, {17, 77}, {17, 23}};
    case Cut::drop: return {{50, 5}, {70, 30}, {83, 58}, {76, 82}, {50, 94}, {24, 82}, {17, 58}, {30, 30}};
    case Cut::trillion: return {{42, 10}, {58, 10}, {93, 72}, {85, 87}, {15, 87}, {7, 72}};
    default: return {{50, 6}, {88, 28}, {88, 72}, {50, 94}, {12, 72}, {12, 28}};
  }
}

/// `light` runs from -1 in the shade to 1 in full sun.
void facet(Canvas& canvas, const std::vector<Point>& corners, Color color, double light) {
  const Path face = polygon(corners);
  // A light of 0.5 mixes in 31% white, and -0.5 darkens by 0.3.
  const Color tone = light > 0 ? mix(color, palette::white, light * 0.62) : color.darker(-light * 0.6);
  canvas.fill(face, lit(face.bounds(), tone, 0.16));
  canvas.stroke(face, mix(tone, palette::white, 0.35), 0.7);
}

// Three lower triangles meet at (50, 91). Above the belt, five triangles alternate between
// standing on the belt, with their lights at indexes 0, 2 and 4, and hanging from the table, at 1
// and 3.
void brilliant(Canvas& canvas, Color color) {
  const Point table[] = {{27, 16}, {50, 16}, {73, 16}};
  const Point belt[] = {{6, 41}, {35, 41}, {65, 41}, {94, 41}};
  const double crown_light[] = {0.35, 0.85, 0.25, 0.5, -0.3};
  const double pavilion_light[] = {-0.1, 0.12, -0.7};
  for (int i = 0; i < 3; ++i) {
    facet(canvas, {belt[i], belt[i + 1], {50, 91}}, color, pavilion_light[i]);
    facet(canvas, {belt[i], belt[i + 1], table[i]}, color, crown_light[2 * i]);
    // The table has three points, so there are two hanging triangles; i = 2 would read past its
    // end.
    if (i < 2) facet(canvas, {table[i], table[i + 1], belt[i + 1]}, color, crown_light[2 * i + 1]);
  }
}

void step_cut(Canvas& canvas, Color color, const std::vector<Point>& outer) {
  Point center;
  for (const Point corner : outer) center = center + corner / static_cast<double>(outer.size());
  std::vector<Point> table;
  table.reserve(outer.size());
  // At 55% of the way to the corners and nudged up and left, so the facets at the lower right come
  // out wider.
  for (const Point corner : outer) table.push_back(mix(center, corner, 0.55) - Point{1, 2});
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    const Point outward = mix(outer[i], outer[next], 0.5) - center;
    // Brightness falls the more a side faces right and down. The top side of the emerald faces (0,
    // -42) and gets 0.8, the bottom side -0.8. The weights 0.55 and 0.8 form a vector just shorter
    // than 1, which keeps the result within facet's range.
    facet(canvas, {outer[i], outer[next], table[next], table[i]}, color,
          -(outward.x * 0.55 + outward.y * 0.8) / outward.length());
  }
  facet(canvas, table, color, 0.12);
  canvas.clipped(polygon(table), [&] { canvas.fill(svg("M20 66L66 20H78L20 78Z"), palette::white.alpha(0.22)); });
}

// `at` is the lower left corner of the front end; the bar reaches 56 units right of it and 40
// above.
void ingot(Canvas& canvas, Point at, const Material& metal) {
  canvas.placed({.at = at}, [&] {
    const Path end = svg("M0 0L6-19H30L36 0Z");
    const Path top = svg("M6-19L30-40H51L30-19Z");
    const Path side = svg("M30-19L51-40L56-24L36 0Z");
    // The outline goes under the faces and is twice as wide, since the fills then cover its inner
    // half.
    canvas.stroke(Path(end).add(top).add(side), palette::ink, 2 * line);
    canvas.fill(end, vertical(end.bounds(), metal.base, mix(metal.base, metal.dark, 0.5)));
    canvas.fill(side, vertical(side.bounds(), mix(metal.base, metal.dark, 0.6), metal.dark));
    canvas.fill(top, linear({10, -19}, {48, -40},
                            {{0, metal.light}, {0.5, mix(metal.light, metal.base, 0.7)}, {1, metal.light}}));
    canvas.stroke(svg("M7-19H30L50-39M30-19L35-2"), palette::white.alpha(0.7), 0.9);
  });
}

// The shapes share a neck from x 42 to 58 starting at y 20, so potion() can fit one cork and
// collar to them.
Path flask_shape(Flask flask) {
  switch (flask) {
    case Flask::vial: return svg("M42 20H58V32Q68 35 68 46V82Q68 94 50 94Q32 94 32 82V46Q32 35 42 32Z");
    case Flask::cone: return svg("M42 20H58V40L83 82Q88 94 74 94H26Q12 94 17 82L42 40Z");
    case Flask::heart: return svg("M42 20H58V36C90 20 104 66 50 95C-4 66 10 20 42 36Z");
    // The large arc of radius 31 between the neck's sides centres near (50, 63), the point about
    // which potion() shrinks the outline for its highlight.
    default: return svg("M42 20H58V33A31 31 0 1 1 42 33Z");
  }
}

void chest_body(Canvas& canvas, const Chest& style) {
  const Path front = svg("M9 52L69 57V92L11 85Z");
  canvas.shape(svg("M69 57L92 46L90 77L69 92Z"), style.wood.darker(0.45), line);
  canvas.shape(front, lit(front.bounds(), style.wood, 0.18), line);
  canvas.grain(front, 0.09, {22, 1.2});
  canvas.stroke(svg("M10 64L69 69L91 57M10 75L69 81L90 67"), palette::ink.alpha(0.5), 0.9);
  wire(canvas, svg("M11 53L12 84L68 91L89 76L91 47L68 58V91M11 53L68 58"), style.bands, 4.2);
}

void chest_lid(Canvas& canvas, const Chest& style) {
  const Path top = svg("M9 51C7 30 20 19 33 17L81 21C71 24 67 38 69 56Z");
  canvas.shape(svg("M69 56C67 38 71 22 81 21C90 21 93 33 92 45Z"), style.wood.darker(0.38), line);
  canvas.shape(top, vertical(top.bounds(), style.wood.lighter(0.35), style.wood.darker(0.08)), line);
  canvas.grain(top, 0.09, {22, 1.2});
  canvas.stroke(svg("M10 39L69 43M17 26L73 30"), palette::ink.alpha(0.45), 0.9);
  wire(canvas,
       svg("M11 50C9 31 21 20 33 18M11 50L68 55C66 38 71 23 80 22C89 22 92 33 91 44L68 55M39 52C37 34 46 22 56 20"),
       style.bands, 4.2);
}

// Swings the lid back about the edge from (32, 41) to (92, 46). Fully open, `back` is (16, -44.2),
// which takes the corner (69, 56) to (85, 11.8). The chest body has to be painted afterwards to
// hide coins that spill over the front edge.
void open_lid(Canvas& canvas, const Chest& style) {
  const double lift = mix(0, 34, style.open);
  const Point back = Point{16, 0} * style.open - Point{0, lift * 1.3};
  const Path inside = polygon({{32, 41}, {92, 46}, Point{69, 56} + back, Point{9, 51} + back});
  canvas.shape(inside, vertical(inside.bounds(), style.wood.darker(0.6), style.wood.darker(0.2)), line);
  wire(canvas, inside, style.bands, 4.2);
  canvas.shape(svg("M9 52L32 41L92 46L69 57Z"), material::gold.dark, line);
  Random random(3);
  for (int i = 0; i < 34; ++i) {
    const Point at{random.between(30, 80) - i * 0.4, 38 + i * 0.42 + random.spread(2)};
    canvas.shape(ellipse(at, 5.5, 3), lit(Box::around(at, 11, 6), palette::gold, 0.5), 0.5, material::gold.dark);
  }
}

void blade(Canvas& canvas, const Material& hilt) {
  canvas.shape(svg("M50 0L56.5 12V68H43.5V12Z"), vertical({0, 0, 1, 70}, 0xffffff, 0xc0ccda), line);
  canvas.fill(svg("M50 0L56.5 12V68H50Z"), vertical({0, 0, 1, 70}, 0xa8b6c8, 0x6c7a90));
  wire(canvas, segment({50, 72}, {50, 90}), matte(0x7a3c22), 6.5);
  emboss(canvas, svg("M31 63Q50 69 69 63L70 70Q50 77 30 70Z"), hilt, {.depth = 2, .outline = line});
  stud(canvas, {50, 93}, 5, hilt);
  stud(canvas, {50, 70}, 2.8, material::ruby);
}

}  // namespace

// The factor 0.96 leaves a margin for the outline and shadow, which extend beyond the drawn
// shapes.
void still_life(Canvas& canvas, Box box, const Canvas::Drawing& drawing) {
  canvas.fitted(box.scaled(0.96), {100, 100}, [&] {
    canvas.layer({.outline = 1.3, .shadow = {2.4, {0.8, 2}}}, drawing);
  });
}

void coin(Canvas& canvas, Box box, const Material& metal) {
  still_life(canvas, box, [&] { coin_face(canvas, {48, 48}, 43, metal); });
}

// Stacks are painted in table order, so near ones cover far ones, while `rank` decides which
// appear as the number grows: 1 shows just the tall middle stack. Zero leaves the single large
// coin in front. Skipped stacks take nothing from the generator, so the count also affects the
// wobble of the rest.
void coin_pile(Canvas& canvas, Box box, int stacks) {
  struct Stack {
    Point foot;
    int height, rank;
  };
  constexpr Stack back_to_front[] = {{{20, 58}, 6, 5}, {{80, 58}, 5, 6}, {{52, 66}, 8, 1}, {{78, 76}, 5, 4},
                                     {{22, 78}, 6, 2}, {{44, 86}, 3, 3}, {{20, 89}, 2, 7}};
  still_life(canvas, box, [&] {
    Random random(5);
    for (const auto& [foot, height, rank] : back_to_front) {
      if (rank <= stacks) coin_stack(canvas, foot, height, random);
    }
    coin_face(canvas, {70, 70}, 23, material::gold);
  });
}

void gem(Canvas& canvas, Box box, Color color, Cut cut) {
  still_life(canvas, box,
             [&] { cut == Cut::brilliant ? brilliant(canvas, color) : step_cut(canvas, color, girdle(cut)); });
  sparkle(canvas, box.square().at(0.35, 0.3), box.shorter() * 0.17, palette::white);
}

void ingots(Canvas& canvas, Box box, const Material& metal) {
  still_life(canvas, box, [&] {
    for (const Point at : {Point{3, 82}, {41, 82}, {22, 62}}) ingot(canvas, at, metal);
  });
  sparkle(canvas, box.square().at(0.3, 0.43), box.shorter() * 0.13 * metal.gloss, palette::white);
}

void cloth_bolt(Canvas& canvas, Box box, Color color, Color border) {
  still_life(canvas, box, [&] {
    const Path drape = svg("M24 62L80 34C84 50 88 56 97 62C84 66 80 76 68 78C58 80 54 90 42 92C32 84 30 76 24 62Z");
    const Path roll = svg("M14 42L68 13C82 8 95 32 82 43L30 73Z");
    canvas.shape(drape, linear({50, 48}, {66, 84}, color.darker(0.5), color.lighter(0.15)), line);
    canvas.clipped(drape, [&] {
      canvas.stroke(svg("M94 57C82 61 78 71 66 73C56 75 52 85 38 87"), border, 3.5);
      canvas.stroke(svg("M48 58Q52 72 58 82M66 48Q72 62 80 72"), color.darker(0.5).alpha(0.4), 2);
    });
    canvas.shape(
        roll,
        linear({42, 27}, {58, 57}, {{0, color}, {0.25, color.lighter(0.45)}, {0.6, color}, {1, color.darker(0.4)}}),
        line);
    canvas.clipped(roll, [&] { canvas.stroke(svg("M25 35C40 32 49 56 40 68M60 16C75 13 84 37 75 49"), border, 3.5); });
    canvas.grain(rect({0, 0, 100, 100}), 0.04, {1.2, 1.2});
    std::vector<Point> coil;
    // The spiral grows to a radius of 1 + 15.6 * 0.95 = 15.8, inside the end circle of 17.5; more
    // turns would break out of it.
    for (double turn = 0; turn < 16; turn += 0.6) coil.push_back(polar(turn, 1 + turn * 0.95));
    // Shapes for the end of the roll are made around the origin, then squeezed, tilted and moved
    // by the same steps so that they stay concentric.
    const auto on_end = [](const Path& path) { return path.stretched({0.78, 1}).rotated(-0.45).moved({22, 57.5}); };
    canvas.shape(on_end(circle({}, 17.5)), color.lighter(0.2), line);
    canvas.stroke(on_end(spline(coil)), color.darker(0.55), 1.3);
  });
}

void potion(Canvas& canvas, Box box, Color liquid, Flask flask) {
  const Path glass = flask_shape(flask);
  const Box body = glass.bounds();
  still_life(canvas, box, [&] {
    canvas.shape(svg("M41 5Q50 2 59 5L57 20H43Z"), cylinder({41, 0, 18, 20}, 0xb98850), line);
    canvas.shape(glass, lit(body, 0xb4d2de), line);
    // The clip lets one rectangle of liquid, with its surface at y 47, take the form of whichever
    // flask was chosen.
    canvas.clipped(glass, [&] {
      canvas.fill(rect({0, 47, 100, 53}),
                  radial({54, 76}, 38, {{0, liquid.lighter(0.5)}, {0.45, liquid}, {1, liquid.darker(0.5)}}));
      canvas.fill(ellipse({50, 47}, 42, 3.5), liquid.lighter(0.4));
      for (const Point at : {Point{56, 60}, {46, 74}, {60, 80}})
        canvas.fill(circle(at, at.x / 26), palette::white.alpha(0.45));
    });
    canvas.inner_shadow(glass, {4, {-1.5, -1.5}, liquid.darker(0.8).alpha(0.7)});
    canvas.clipped(rect({0, 38, 44, 36}), [&] {
      canvas.stroke(glass.scaled(0.78, {50, 63}),
                    vertical({0, 38, 1, 36}, {{0, {0xffffff, 0}}, {0.3, {0xffffff, 0.85}}, {1, {0xffffff, 0}}}), 3.6);
    });
    emboss(canvas, rounded({38, 16, 24, 7}, 3.5), material::gold, {.depth = 2, .outline = line});
  });
}

// From 0.3 on, the lid is thrown back and painted before the body; below that the shut lid is
// painted after the body, raised by 20 * open, such as 4 units at 0.2. The lock follows in both
// cases, as it must lie on top.
void chest(Canvas& canvas, Box box, const Chest& style) {
  constexpr double ajar = 0.3;
  still_life(canvas, box, [&] {
    if (style.open >= ajar) open_lid(canvas, style);
    chest_body(canvas, style);
    if (style.open < ajar) canvas.placed({.at = {0, -style.open * 20}}, [&] { chest_lid(canvas, style); });
    emboss(canvas, svg("M31 51L47 52.5V66Q39 75 31 64.5Z"), material::gold, {.depth = 1.8, .outline = line});
    canvas.fill(circle({39, 59}, 2.4).add(svg("M38 59H40L41 66H37Z")), palette::ink);
  });
  if (style.open > 0)
    glow(canvas, box.square().at(0.52, 0.42), box.shorter() * 0.36, Color{0xffd860, 0.55 * style.open});
}

void gift_box(Canvas& canvas, Box box, Color paper, const Material& bow) {
  still_life(canvas, box, [&] {
    canvas.shape(svg("M15 45L50 58V95L15 80Z"), vertical({0, 50, 1, 30}, paper.darker(0.3), paper), line);
    canvas.shape(svg("M85 45L50 58V95L85 80Z"), vertical({0, 50, 1, 30}, paper.darker(0.55), paper.darker(0.3)), line);
    canvas.shape(svg("M10 36L50 51V63L10 48Z"), paper.lighter(0.08), line);
    canvas.shape(svg("M90 36L50 51V63L90 48Z"), paper.darker(0.28), line);
    canvas.shape(svg("M10 36L50 23L90 36L50 51Z"), lit({10, 23, 80, 28}, paper.lighter(0.25)), line);
    canvas.shape(svg("M25 42L65 28L74 31L35 45V88L26 85Z"), bow.base, 0.5, bow.dark);
    canvas.shape(svg("M75 42L35 28L26 31L65 45V88L74 85Z"), mix(bow.base, bow.dark, 0.35), 0.5, bow.dark);
    const Path loop =
        svg("M50 35C42 6 20 4 21 20C22 31 38 36 50 35Z").with_hole(svg("M44 30C38 18 29 16 29 21C30 26 37 29 44 30Z"));
    for (const Path& half : {loop, loop.mirrored(50)}) emboss(canvas, half, bow, {.depth = 2.5, .outline = line});
    stud(canvas, {50, 33}, 5.5, bow);
  });
}

void hourglass(Canvas& canvas, Box box, Color sand, const Material& stand) {
  const Path glass = svg("M30 14H70C72 36 58 42 53 50C58 58 72 64 70 86H30C28 64 42 58 47 50C42 42 28 36 30 14Z");
  still_life(canvas, box, [&] {
    canvas.shape(glass, cylinder(glass.bounds(), 0xbcd8e4), line);
    canvas.clipped(glass, [&] {
      // Two heaps joined by a stream 2 units wide; the clip gives their sides the curve of the
      // glass.
      canvas.fill(svg("M20 28Q50 33 80 28L51 52V68L80 84V90H20V84L49 68V52Z"), cylinder(glass.bounds(), sand));
    });
    canvas.stroke(svg("M35 19Q35 31 41 38M36 78Q36 69 41 63"), palette::white.alpha(0.8), 2.2);
    wire(canvas, svg("M23 12V88M77 12V88"), stand, 4);
    // The caps, at y 5 to 16 and 84 to 95, cover the ends of the posts and the glass, so they come
    // last.
    for (const double y : {5, 84}) emboss(canvas, rounded({16, y, 68, 11}, 4), stand, {.depth = 2.5, .outline = line});
  });
}

void crown(Canvas& canvas, Box box, const Material& metal, Color velvet) {
  still_life(canvas, box, [&] {
    canvas.shape(ellipse({50, 54}, 33, 25), ball({17, 29, 66, 50}, velvet), line);
    emboss(canvas, crown_shape(), metal, {.depth = 3.5, .outline = line});
    emboss(canvas, svg("M17 69Q50 77 83 69L81 83Q50 91 19 83Z"), metal, {.depth = 2.5, .outline = line});
    for (const Point tip : {Point{9, 30}, {50, 17}, {91, 30}}) stud(canvas, tip, 5.5, material::ivory);
    for (const Point at : {Point{30, 78}, {70, 78}}) stud(canvas, at, 3.2, material::sapphire);
    stud(canvas, {50, 80}, 3.6, material::emerald);
    stud(canvas, {50, 56}, 6.5, material::ruby);
  });
}

void sword(Canvas& canvas, Box box, const Material& hilt) {
  still_life(canvas, box, [&] { blade(canvas, hilt); });
}

void crossed_swords(Canvas& canvas, Box box, const Material& hilt) {
  still_life(canvas, box, [&] {
    for (const double angle : {-pi / 4, pi / 4}) {
      canvas.placed({.at = {50, 50}, .scale = 1.2, .angle = angle}, [&] {
        // Moves the point (50, 48) of the sword to the origin, so that the turn and the scale act
        // about that point. At 1.2 the tip lies 57.6 units from the crossing, 40.7 along each
        // axis, which still fits the space.
        canvas.placed({.at = {-50, -48}}, [&] { blade(canvas, hilt); });
      });
    }
  });
}

}  // namespace brisolt::art
