// The window of the guild of miners, in the pixels of its layout.

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/landmarks.h"
#include "art/kit/random.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

constexpr Daylight light = daylight::morning;
constexpr Color meadow = 0x8cb04c;

// Painted from far to near, since later shapes cover earlier ones. The order matters: the front
// meadow hides the foot of the crag, which is cut off straight at y 290.
void valley(Canvas& canvas) {
  sky(canvas, {0, 0, 890, 230}, {130, 50}, light);
  cloud(canvas, {170, 20, 240, 66}, light, 3);
  mountain(canvas, {20, 80, 380, 160}, light, 0.7, 2);
  mountain(canvas, {260, 30, 460, 220}, light, 0.35, 5);
  const Color far_green = mix(palette::foliage, light.haze, 0.4);
  hill(canvas, {{0, 205}, {200, 190}, {460, 215}, {890, 200}}, 330, far_green, far_green.darker(0.2));
  woods(canvas, {0, 205}, {560, 220}, {.trees = 70, .height = 44, .depth = 22, .color = far_green, .sun = light.sun});
  crag(canvas, {{470, 290}, {515, 170}, {580, 92}, {690, 48}, {800, 20}, {890, 34}, {890, 290}}, light);
  woods(canvas, {640, 72}, {880, 34}, {.trees = 7, .height = 44, .depth = 2});
  hill(canvas, {{0, 245}, {220, 240}, {480, 268}, {890, 272}}, 330, meadow, meadow.darker(0.35));
  woods(canvas, {0, 258}, {250, 250}, {.trees = 9, .height = 150, .depth = 14, .oaks = 0.25});
}

void beam(Canvas& canvas, Box box) { emboss(canvas, rounded(box, 3), material::wood, {.depth = 3, .outline = 1.5}); }

void mine_mouth(Canvas& canvas) {
  // Timbers, lantern and inner glow are derived from this box, but the soil, rails and gems below
  // use fixed canvas coordinates. Moving the mouth means moving those by hand.
  const Box mouth{650, 150, 130, 126};
  canvas.soft(rounded(mouth.inset(-16, -10), 40), palette::shade, 10);
  canvas.fill(rect(mouth), 0x160e12);
  // The spot reaches to 1.1 of the mouth's height, so the clip is what keeps the light from
  // spilling onto the ground.
  canvas.clipped(rect(mouth), [&] { canvas.spot(mouth.part(0.1, 0.2, 0.9, 1.1), {0xff9a30, 0.65}); });
  canvas.fill(svg("M650 274H780C770 310 640 330 560 330H360C470 300 600 300 650 274Z"), palette::soil);
  for (const char* rail : {"M690 262C680 290 560 306 430 330", "M740 262C734 300 620 316 540 332"}) {
    wire(canvas, svg(rail), material::iron, 4);
  }
  for (const double x : {mouth.x - 10, mouth.right() - 8}) beam(canvas, {x, mouth.y, 18, mouth.h + 2});
  // Drawn after the posts to cover their upper ends: they begin at y 150, and the lintel spans 138
  // to 158.
  beam(canvas, {mouth.x - 24, mouth.y - 12, mouth.w + 48, 20});
  glow(canvas, mouth.at(1.2, 0.3), 34, 0xffc050);
  emboss(canvas, rounded(Box::around(mouth.at(1.2, 0.3), 13, 20), 4), material::flame, {.outline = 2});
  gem(canvas, {800, 262, 44, 44}, 0x3cb848, Cut::emerald);
  gem(canvas, {828, 280, 36, 36}, 0xdc2840);
}

void ore_wagon(Canvas& canvas) {
  canvas.spot({500, 300, 150, 26}, palette::shade);
  Random random(4);
  for (int lump = 0; lump < 14; ++lump) {
    const double u = random.between(-1.0, 1.0);
    // The factor 1 - u * u heaps the ore: at the middle a lump rises 4 to 20 above the wagon's
    // edge at y 250, at either end not at all. x stays within 530 to 614, inside the body's 516 to
    // 628.
    const Point at{572 + u * 42, 250 - (1 - u * u) * random.between(4.0, 20.0)};
    emboss(canvas, star(at, 3, 13, 10).rotated(u * 5, at), lump % 3 ? material::iron : material::gold, {.outline = 1});
  }
  // The body comes after the ore so that it hides the lower halves of the lumps.
  emboss(canvas, svg("M516 250H628L616 300H528Z"), material::wood, {.depth = 4});
  for (const char* strap : {"M516 252H628", "M544 252L548 299", "M600 252L596 299"}) {
    wire(canvas, svg(strap), material::iron, 6);
  }
  for (const double x : {544, 600}) {
    emboss(canvas, circle({x, 303}, 14), material::iron);
    stud(canvas, {x, 303}, 5);
  }
}

void log_stack(Canvas& canvas) {
  constexpr double radius = 17;
  canvas.spot({130, 290, 260, 34}, palette::shade);
  for (int row = 0; row < 3; ++row) {
    for (int log = 3 - row; log >= 0; --log) {
      // Rows hold 4, 3 and 2 logs. A row shifts by one radius and rises by 1.72 radii, close to
      // the square root of 3 at which round logs nest: the first log of row 1 ends at x 187, y
      // about 266.8.
      const Point end{170 + (2 * log + row) * radius, 296 - row * radius * 1.72};
      const Path trunk = segment(end, end + Point{74, -16});
      // The ink stroke is 3 wider than the wood painted over it, which leaves an outline of 1.5 on
      // both sides.
      canvas.stroke(trunk, palette::ink, 2 * radius + 3);
      canvas.stroke(trunk, vertical(Box::around(end, 1, 60), palette::wood.lighter(0.15), palette::dark_wood),
                    2 * radius);
      canvas.shape(circle(end, radius - 1), radial(end, radius, 0xf4dca4, 0xd8ac68));
      for (const double ring : {4, 10}) canvas.stroke(circle(end, ring), palette::wood.alpha(0.5), 1.2);
    }
  }
}

void guild_picture(Canvas& canvas) {
  canvas.clipped(rounded(canvas.box().inset(3), 16), [&] {
    valley(canvas);
    mine_mouth(canvas);
    ore_wagon(canvas);
    log_stack(canvas);
    // The roots lie at y 332, just past the picture's height of 330, so no blade shows its lower
    // end.
    grass(canvas, {0, 332}, {380, 332}, 20, meadow.darker(0.25));
    vignette(canvas, canvas.box(), 0.3);
  });
  // Drawn outside the clip and after it, so that the frame covers the edge where the painting is
  // cut off.
  rim(canvas, canvas.box().inset(1), 16, 7);
}

/// A steel head on a wooden haft that leans to the right.
void tool(Canvas& canvas, const Path& head) {
  still_life(canvas, canvas.box(), [&] {
    // Haft and head turn by the same 0.6 radians about the same point, so they stay joined. Head
    // paths are therefore drawn upright, across the haft's x range of 45.5 to 54.5.
    const auto leaning = [](const Path& path) { return path.rotated(0.6, {50, 50}); };
    emboss(canvas, leaning(rounded({45.5, 4, 9, 96}, 4)), material::wood, {.depth = 2.5, .outline = 1});
    emboss(canvas, leaning(head), material::silver, {.depth = 3, .outline = 1});
  });
}

void declare_tools(Catalogue& catalogue) {
  catalogue.picture("interface/guild/axe.png", 124, 124, [](Canvas& canvas) {
    tool(canvas, svg("M60 13V31H44C36 31 30 38 26 49C12 38 12 14 23 1C29 10 36 13 44 13Z"));
  });
  catalogue.picture("interface/guild/pickaxe.png", 124, 124, [](Canvas& canvas) {
    tool(canvas, svg("M8 34C18 16 34 9 50 9C66 9 82 16 92 34C80 27 68 24 57 24V29H43V24C32 24 20 27 8 34Z"));
  });
  // The pair's name goes into the file name and its color into the painter. `color = color` makes
  // a copy for the lambda, which therefore does not refer to the loop's pair.
  for (const auto& [name, color] : {std::pair{"green", Color{0x6ce040}}, {"orange", Color{0xff9a24}}}) {
    catalogue.picture(std::string("interface/guild/lighting_") + name + ".png", 170, 170,
                      [color = color](Canvas& canvas) {
                        rays(canvas, canvas.box().center(), 84, color.alpha(0.7), 14);
                        glow(canvas, canvas.box().center(), 84, color);
                      });
  }
}

}  // namespace

void declare_town_guild_window(Catalogue& catalogue) {
  catalogue.picture("interface/guild/guild_picture.png", 890, 330, guild_picture);
  for (const auto& [name, color] : {std::pair{"green", Color{0x35682c}}, {"orange", Color{0xa85a1c}}}) {
    catalogue.picture(
        std::string("interface/guild/background_") + name + ".png", 890, 76, [color = color](Canvas& canvas) {
          // A radius of 36 on a plate 76 high makes the ends almost full half circles.
          plate(canvas, canvas.box(), {.surface = Surface::leather, .color = color, .rim_width = 3, .radius = 36});
        });
  }
  declare_tools(catalogue);
}

}  // namespace brisolt::art
