// All Hallows' Eve: the moonlit graveyard that pans behind the cauldron, the vampire lady, the cauldron, its buttons,
// and the pages of the rules and of the rating.

#include "art/kit/effects.h"
#include "art/kit/hero.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/random.h"
#include "art/kit/scenery.h"
#include "art/kit/surfaces.h"
#include "art/kit/treasures.h"
#include "events/rules/halloween_prize_table.h"

namespace brisolt::art {
namespace {

const std::string folder = "events/halloween/";
constexpr Color night_purple = 0x2a1438;
constexpr Color pumpkin_orange = 0xf08420;
// Colours the cauldron's liquid, bubbles and glow, and also the potions in the prize table, so the
// prize matches what is brewed.
constexpr Color brew = 0x8cd820;
// Lights the mountains alone; the graveyard paints its own sky. The second colour here is the same
// as the sky's middle stop, so change the two together.
constexpr Daylight moonlight{0x0c0818, 0x3a1c4c, 0x8a3c5c, 0xf0c878, 0x140c20, 0x5c3060};

// Drawn in a square of 100 units, then scaled and shifted so that its middle lands on `at`. A size
// of 90 gives a scale of 0.9 and puts the square's corner 45 pixels up and left of that point.
void jack_o_lantern(Canvas& canvas, Point at, double size) {
  const double s = size / 100;
  canvas.placed({.at = at - Point{50 * s, 50 * s}, .scale = s}, [&] {
    canvas.layer({.shadow = {6, {2, 3}}}, [&] {
      wire(canvas, svg("M50 28Q48 14 58 10"), matte(palette::foliage), 8);
      // The ribs go from the outside in, so the middle one lies on top. They shorten towards the
      // sides to round the pumpkin: 68 high at 50, about 64 at 38 and about 60 at 26.
      for (const double x : {26, 74, 38, 62, 50}) {
        const Box rib = Box::around({x, 58}, 40, 68 - std::abs(x - 50) * 0.35);
        canvas.shape(ellipse(rib), ball(rib, pumpkin_orange), 0.7, 0x7a3410);
      }
    });
    canvas.shape(
        svg("M24 54L34 40L43 55ZM76 54L66 40L57 55ZM22 64L35 68L39 73L45 69H55L61 73L65 68L78 64C68 90 32 90 22 64Z"),
        radial({50, 62}, 30, 0xfff4a0, 0xffb020), 1.4);
  });
  // Outside the placed block, so it takes canvas coordinates and the full size, not the scale.
  glow(canvas, at, size * 0.9, Color(0xffa020, 0.25));
}

// The wings reach from -1 to 1, so scaling by half the span gives the full width. The turn must
// come before the move, or the bat would swing about the canvas's origin.
void bat(Canvas& canvas, Point at, double span, double turn) {
  const Path wings =
      svg("M0 0C-.2-.3-.5-.35-1-.2C-.8-.05-.75.1-.7.25C-.55.1-.4.12-.3.2C-.2.05-.1.05 0 .15C.1.05 .2.05 .3.2"
          "C.4.12 .55.1 .7.25C.75.1 .8-.05 1-.2C.5-.35 .2-.3 0 0Z")
          .scaled(span / 2)
          .rotated(turn)
          .moved(at);
  canvas.fill(wings, Color(0x0a0610));
}

void dead_tree(Canvas& canvas, Point foot, double height, int seed) {
  Random random(seed);
  // A std::function, since the lambda has to name itself to recurse; a plain auto variable could
  // not be used in its own initialiser.
  const std::function<void(Point, double, double, int)> branch = [&](Point from, double angle, double length,
                                                                     int depth) {
    const Point to = from + polar(angle, length);
    // A branch is 0.12 of its length thick, but never under 2 pixels: the floor takes over below a
    // length of about 17, which the outer twigs can reach.
    canvas.stroke(segment(from, to), Color(0x0e0814), std::max(2.0, length * 0.12));
    if (depth == 0) return;
    branch(to, angle - random.between(0.3, 0.7), length * random.between(0.55, 0.75), depth - 1);
    branch(to, angle + random.between(0.3, 0.7), length * random.between(0.55, 0.75), depth - 1);
  };
  // Depth 5 makes 63 strokes, doubling from one trunk to 32 twigs. A tree 520 high has a trunk of
  // 208, and its twigs come out between about 10 and 49 long.
  branch(foot, -pi / 2, height * 0.4, 5);
}

void gravestone(Canvas& canvas, Point foot, double size, int kind) {
  // The box is 1.2 sizes high and centred 0.6 above the foot, so its lower edge rests exactly on
  // the foot.
  const Box box = Box::around(foot - Point{0, size * 0.6}, size * 0.7, size * 1.2);
  // Odd kinds are rounded slabs, even ones crosses.
  const Path stone = kind % 2 ? rounded(box, size * 0.3)
                              : Path()
                                    .move(box.at(0.4, 1))
                                    .line(box.at(0.4, 0.35))
                                    .line(box.at(0.1, 0.35))
                                    .line(box.at(0.1, 0.2))
                                    .line(box.at(0.4, 0.2))
                                    .line(box.at(0.4, 0))
                                    .line(box.at(0.6, 0))
                                    .line(box.at(0.6, 0.2))
                                    .line(box.at(0.9, 0.2))
                                    .line(box.at(0.9, 0.35))
                                    .line(box.at(0.6, 0.35))
                                    .line(box.at(0.6, 1))
                                    .close();
  canvas.shape(stone, lit(box, 0x4c4458, 0.3), 1.5, 0x0e0814);
}

/// Wider than any screen, so that it can pan: shown 0.000785 of the screen's height to a pixel.
void graveyard(Canvas& canvas) {
  const Box box = canvas.box();
  // The last stop is at 0.75, since the hills painted later start at 0.7 or higher and hide the
  // sky below.
  canvas.fill(rect(box), vertical(box, {{0, Color(0x0a0616)}, {0.45, Color(0x3a1c4c)}, {0.75, Color(0x6c2c4c)}}));
  // One sequence serves the stars, the moon's spots, the bats, the graves and the pumpkins in
  // turn. Adding or removing a draw early on shifts everything that follows.
  Random random(31);
  for (int i = 0; i < 120; ++i) {
    const Point at{random.between(0, box.w), random.between(0, box.h * 0.55)};
    canvas.fill(circle(at, random.between(0.7, 2)), Color(0xffffff, random.between(0.3, 0.9)));
  }
  const Point moon{box.w * 0.62, box.h * 0.22};
  glow(canvas, moon, 320, Color(0xffb050, 0.35));
  canvas.fill(circle(moon, 120), radial(moon + Point{-30, -30}, 160, 0xfff0c0, 0xf0a848));
  // A spot lies at most 90 from the moon's centre with a radius of at most 20, so it reaches 110
  // and stays within the disc of 120.
  for (int i = 0; i < 6; ++i) {
    canvas.fill(circle(moon + polar(random.between(0, tau), random.between(20, 90)), random.between(8, 20)),
                Color(0xc87830, 0.35));
  }
  for (int i = 0; i < 9; ++i) {
    bat(canvas, {random.between(60, box.w - 60), random.between(120, box.h * 0.45)}, random.between(40, 90),
        random.spread(0.4));
  }
  // From here the scene is painted from back to front, so the order of the calls decides what
  // hides what.
  mountain(canvas, {-100, box.h * 0.52, 700, 300}, moonlight, 0.8, 3);
  mountain(canvas, {500, box.h * 0.55, 760, 260}, moonlight, 0.7, 9);
  hill(canvas, {{0, box.h * 0.7}, {box.w * 0.4, box.h * 0.64}, {box.w * 0.8, box.h * 0.69}, {box.w, box.h * 0.66}},
       box.h, 0x2c1a34, 0x160c1e);
  dead_tree(canvas, {box.w * 0.12, box.h * 0.71}, 520, 4);
  dead_tree(canvas, {box.w * 0.88, box.h * 0.7}, 440, 8);
  // Before the jitter, the stones stand from 60 to 1040 across the 1100 pixels. The index doubles
  // as the kind, so crosses and slabs alternate.
  for (int i = 0; i < 8; ++i) {
    gravestone(canvas, {60 + i * 140 + random.spread(30), box.h * 0.78 + random.spread(20)}, random.between(70, 100),
               i);
  }
  // Comes after the stones so that the near ground can hide a foot that falls below its edge.
  hill(canvas, {{0, box.h * 0.82}, {box.w * 0.5, box.h * 0.79}, {box.w, box.h * 0.83}}, box.h, 0x24142c, 0x0e0814);
  mist(canvas, {0, box.h * 0.72, box.w, box.h * 0.15}, Color(0xb090c0, 0.25), 5);
  // After the mist, so the pumpkins stand clear in front of it.
  for (int i = 0; i < 5; ++i) jack_o_lantern(canvas, {100 + i * 230 + random.spread(30), box.h * 0.9}, 90);
  canvas.grain(rect(box), 0.04);
  vignette(canvas, box, 0.5);
}

void vampire_lady(Canvas& canvas) {
  hero_figure(canvas, canvas.box(),
              {.woman = true,
               .skin = 0xf0e0e4,
               .eyes = 0xd02030,
               .hair_color = 0x14101c,
               .hair = Hair::flowing,
               .headgear = Headgear::tiara,
               .garb = Garb::gown,
               .cloth = 0x7a1028,
               .cape = 0x1a0c20,
               .fur = Color(0x2a1430),
               .metal = material::silver,
               .trim = material::silver});
}

/// Shown 0.56 of the screen wide.
void cauldron(Canvas& canvas) {
  const Box box = canvas.box();
  for (const double x : {0.22, 0.78}) {
    canvas.shape(Path().move(box.at(x - 0.04, 0.8)).line(box.at(x + 0.04, 0.8)).line(box.at(x, 0.99)).close(),
                 lit(box, 0x3c3c48), 2, palette::ink);
  }
  const Box pot{box.w * 0.08, box.h * 0.2, box.w * 0.84, box.h * 0.68};
  canvas.layer({.shadow = {8, {3, 6}}}, [&] { canvas.shape(ellipse(pot), ball(pot, 0x3a3a46), 3, palette::ink); });
  canvas.fill(ellipse({box.w * 0.35, box.h * 0.45}, box.w * 0.12, box.h * 0.08), Color(0xffffff, 0.12));
  const Box mouth{box.w * 0.12, box.h * 0.14, box.w * 0.76, box.h * 0.16};
  emboss(canvas, ellipse(mouth), material::iron, {.outline = 2});
  // Inset from the mouth by 18 pixels at the sides and 13 above and below, which leaves the iron
  // showing as a rim.
  const Box liquid = mouth.inset(box.w * 0.03, box.h * 0.025);
  canvas.fill(ellipse(liquid), radial(liquid, {{0, Color(0xe0ff90)}, {0.6, Color(brew)}, {1, Color(0x3c7c10)}}));
  Random random(3);
  for (int i = 0; i < 14; ++i) {
    // Lifting a bubble by up to 70 pixels makes some float above the brew. The highest possible
    // centre is at about 21 and the largest radius is 16, so none is cut off by the picture's top;
    // a greater lift would need a taller picture.
    const Point at = liquid.at(random.between(0.15, 0.85), random.between(0.1, 0.9)) - Point{0, random.between(0, 70)};
    const double r = random.between(5, 16);
    canvas.shape(circle(at, r), ball(Box::around(at, 2 * r, 2 * r), brew.lighter(0.3)), 1, Color(0x2c5c10));
  }
  glow(canvas, liquid.center() - Point{0, 30}, box.w * 0.4, brew.alpha(0.35));
  for (const double x : {0.1, 0.9}) wire(canvas, circle(box.at(x, 0.3), 16), material::iron, 7);
}

void hlw_button(Canvas& canvas, Color color) { button(canvas, canvas.box().inset(4), {.color = color}); }

void exit_button(Canvas& canvas) {
  const Box box = canvas.box().inset(6);
  round_button(canvas, box, {.color = role::cancel});
  canvas.shape(cross_sign(box.scaled(0.45)), Paint(palette::white), 2, palette::ink);
}

void plaque(Canvas& canvas) {
  plate(canvas, canvas.box().inset(4), {.color = night_purple, .rim = material::bronze, .rim_width = 5, .radius = 20});
}

/// The rules' page: old paper with cobwebs in its corners.
void rules_page(Canvas& canvas) {
  const Box box = canvas.box();
  backdrop(canvas, Surface::slate, night_purple);
  // Leaves 150 pixels of slate above and below the sheet. The lower strip starts at 1770 and holds
  // the pumpkins, which are centred at 1843 and 110 in size.
  parchment_sheet(canvas, box.inset(22, 150));
  for (const Point corner : {box.at(0.08, 0.09), box.at(0.92, 0.09)}) {
    // The rings end at 112 and the spokes at 120, so the threads stick out a little past the web.
    for (int ring = 1; ring <= 4; ++ring) canvas.stroke(circle(corner, ring * 28), Color(0xffffff, 0.35), 1.5);
    for (int spoke = 0; spoke < 8; ++spoke) {
      canvas.stroke(segment(corner, corner + polar(spoke * tau / 8, 120)), Color(0xffffff, 0.35), 1.5);
    }
  }
  jack_o_lantern(canvas, box.at(0.12, 0.96), 110);
  jack_o_lantern(canvas, box.at(0.88, 0.96), 110);
  vignette(canvas, box, 0.4);
}

/// The three recipes: what goes in, and the points out. 0.9 of the screen wide.
void recipes(Canvas& canvas) {
  const Box box = canvas.box();
  plate(canvas, box.inset(4), {.color = 0x3a2040, .rim = material::bronze, .radius = 18});
  struct Row {
    std::vector<const char*> glyphs;
    const char* points;
  };
  const Row rows[] = {{{"pumpkin-lantern", "pumpkin-lantern", "pumpkin-lantern"}, "10"},
                      {{"pumpkin-lantern", "bat", "bat"}, "25"},
                      {{"pumpkin-lantern", "bat", "candle-skull"}, "50"}};
  constexpr Material materials[] = {material::flame, material::amethyst, material::ivory};
  // The recipes stand side by side, each a third of the width. Within one, the three glyphs fill
  // the first 0.6 and the points start at 0.62, so a fourth glyph would run into the number.
  for (int r = 0; r < 3; ++r) {
    const Box part = box.part(r / 3.0, 0, 1 / 3.0, 1).inset(14, 20);
    for (int g = 0; g < 3; ++g) {
      // A std::string, so that the comparisons below look at the text; two plain character
      // pointers would compare addresses.
      const std::string glyph = rows[r].glyphs[static_cast<std::size_t>(g)];
      // A glyph that matches neither name gets ivory, as the candle does here.
      const Material& material = glyph == "pumpkin-lantern" ? materials[0]
                                 : glyph == "bat"           ? materials[1]
                                                            : materials[2];
      icon(canvas, part.part(g * 0.2, 0.1, 0.2, 0.8).square(), {.glyph = glyph, .material = material});
    }
    emboss_text(canvas, rows[r].points, part.part(0.62, 0.15, 0.36, 0.7));
  }
}

/// Places and what they win, a long picture that scrolls. 0.9 of the screen wide. The rules page heads its columns
/// where `table` puts them; right to left, the places stand at the right and the prizes run leftwards from them.
void prize_table(Canvas& canvas, const halloween::PrizeTable& table) {
  const Box box = canvas.box();
  canvas.fill(rect(box), Paint(0xe8d4a8));
  canvas.grain(rect(box), 0.06);
  const int rows = 10;
  const double height = box.h / rows;
  for (int row = 0; row < rows; ++row) {
    const Box band{0, row * height, box.w, height};
    // The prizes are laid out as read from the left.
    const auto at = [&](double share, double down) { return band.at(table.x(share), down); };
    if (row % 2 == 0) canvas.fill(rect(band), Color(0x6a3c20, 0.12));
    canvas.stroke(segment(band.at(0, 1), band.at(1, 1)), Color(0x6a3c20, 0.4), 2);
    emboss_text(canvas, std::to_string(row + 1), Box::around(band.at(table.place.middle(), 0.5), 100, height * 0.55),
                row < 3 ? material::gold : material::bronze);
    // The pile shrinks by 0.045 a row, from full size at the first place to 0.595 at the tenth:
    // from 135 pixels wide to about 80. With many more rows the share would reach zero.
    const double share = 1 - row * 0.045;
    coin_pile(canvas, Box::around(at(0.45, 0.5), height * 0.9 * share, height * 0.8 * share), 3);
    // The first three places win a gem and a chest beside the coins; the others get a potion
    // between those two columns.
    if (row < 3) {
      gem(canvas, Box::around(at(0.65, 0.5), height * 0.6, height * 0.6), 0xdc2840);
      chest(canvas, Box::around(at(0.84, 0.52), height * 0.85, height * 0.75), {.bands = material::gold, .open = 0.5});
    } else {
      potion(canvas, Box::around(at(0.7, 0.5), height * 0.45, height * 0.65), brew, Flask::round);
    }
  }
  vignette(canvas, box, 0.2);
}

void rating_page(Canvas& canvas) {
  const Box box = canvas.box();
  backdrop(canvas, Surface::slate, night_purple);
  Random random(12);
  // Bats keep at least 80 pixels from the sides, more than half the widest span of 80, so no wing
  // is cut off.
  for (int i = 0; i < 6; ++i) {
    bat(canvas, {random.between(80, box.w - 80), random.between(100, box.h - 100)}, random.between(50, 80),
        random.spread(0.3));
  }
  vignette(canvas, box, 0.55);
}

}  // namespace

void declare_interface_halloween(Catalogue& catalogue) {
  // At 0.000785 of the screen's height to a pixel, 1274 pixels fill the height exactly, and the
  // 1100 across come to 0.86 of it. On a screen of 1080 by 1920 that is about 1658 wide, which
  // leaves some 578 to pan over.
  catalogue.picture(folder + "hlw_main.jpg", 1100, 1274, graveyard);
  // 0.46 of the screen's height high.
  catalogue.picture(folder + "hlw_vamp_lady.png", 500, 900, vampire_lady);
  catalogue.picture(folder + "kotel.png", 600, 520, cauldron);
  // 0.36 of the screen wide and 0.06 of its height high; the prize button and the count-down 1.1 times as wide.
  catalogue.picture(folder + "hlw_button.png", 400, 116, [](Canvas& canvas) { hlw_button(canvas, role::neutral); });
  catalogue.picture(folder + "priz_button.png", 430, 127, [](Canvas& canvas) { hlw_button(canvas, role::confirm); });
  catalogue.picture(folder + "bg_rewards.png", 430, 116, plaque);
  catalogue.picture(folder + "exit.png", 128, 128, exit_button);
  catalogue.picture(folder + "hlw_description.jpg", 1080, 1920, rules_page);
  catalogue.picture(folder + "points_description.png", 960, 150, recipes);
  // Files one table for each reading direction, under the name that the table itself carries. The
  // painter captures the table by value because the local one ends with each pass of the loop.
  for (const bool right_to_left : {false, true}) {
    const halloween::PrizeTable table = halloween::prize_table(right_to_left);
    catalogue.picture(folder + table.picture, 960, 1500, [table](Canvas& canvas) { prize_table(canvas, table); });
  }
  catalogue.picture(folder + "bg_rait.png", 1080, 1920, rating_page);
  catalogue.picture(folder + "line.png", 1000, 16, [](Canvas& canvas) { separator(canvas, canvas.box()); });
  // A row of the rating, 0.9 of the screen wide and 0.08 of its height high.
  catalogue.picture(folder + "tasks_colorbar.jpg", 972, 154, [](Canvas& canvas) {
    // A JPEG holds no transparency, so the ground is filled before the band, whose colour is
    // translucent.
    canvas.fill(Paint(night_purple));
    band(canvas, canvas.box(), Color{0x6e409c, 0.8});
  });
}

}  // namespace brisolt::art
