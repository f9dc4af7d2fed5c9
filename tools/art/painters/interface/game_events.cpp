// The event list and the tournament details: a tournament ground at dusk behind them, the bars of the events, the
// headings of the groups and the tables of rewards.

#include <array>

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/landmarks.h"
#include "art/kit/random.h"
#include "art/kit/scenery.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

const std::string folder = "game_events/";
constexpr double line = 2;

/// A jousting ground before a castle at dusk, darkened below the title so the list reads over it.
void background(Canvas& canvas) {
  const Box box = canvas.box();
  const Daylight light = daylight::evening;
  sky(canvas, {0, 0, box.w, 620}, {820, 420}, light);
  mountain(canvas, {-120, 300, 700, 330}, light, 0.8, 3);
  mountain(canvas, {520, 330, 680, 300}, light, 0.6, 5);
  castle_view(canvas, {.at = {560, 700}, .scale = 0.9}, light);
  hill(canvas, {{0, 640}, {400, 610}, {760, 650}, {1080, 620}}, box.h, 0x6c8a48, 0x3c5430);
  woods(canvas, {0, 660}, {1080, 650}, {.trees = 40, .height = 70, .depth = 30});
  // The lists: a fence along the ground, with pennants at its posts.
  canvas.shape(rect({0, 760, box.w, box.h - 760}), lit({0, 760, box.w, box.h - 760}, 0x8a6c3c, 0.18), 0);
  constexpr Color pennants[] = {0xa82c2a, 0x2f68a8, 0xf2c450, 0x3f8232};
  for (int post = 0; post < 7; ++post) {
    const double x = 40 + post * 166;
    wire(canvas, segment({x, 820}, {x, 700}), material::wood, 8);
    pennant(canvas, {x, 700}, 90, pennants[post % 4]);
  }
  wire(canvas, segment({0, 770}, {box.w, 770}), material::wood, 9);
  wire(canvas, segment({0, 800}, {box.w, 800}), material::wood, 7);
  canvas.fill(rect(box), vertical(box, {{0, Color(0x141a26, 0)},
                                        {0.08, Color(0x141a26, 0.35)},
                                        {0.45, Color(0x141a26, 0.78)},
                                        {1, Color(0x141a26, 0.92)}}));
  vignette(canvas, box, 0.6);
}

struct Bar {
  Color ground;
  Material rim = material::trim;
};

void bar_plate(Canvas& canvas, const Bar& bar) {
  const Box box = canvas.box().inset(4);
  plate(canvas, box, {.color = bar.ground, .rim = bar.rim, .rim_width = 4, .radius = 18, .ornate = true});
}

void tournament_bar(Canvas& canvas) {
  bar_plate(canvas, {0x3a4458});
  const Box box = canvas.box();
  for (int i = 0; i < 5; ++i)
    pennant(canvas, {box.w - 60 - i * 70.0, 40}, 34, i % 2 ? Color(0x2f68a8) : Color(0xa82c2a));
}

// The list lays a bar's icon at its left end (mirrored for right-to-left), its name on a line at 0.3 of its height
// and the time left on a line at 0.72. A season's trimmings keep to the bands that no word takes: along the top rim,
// between the two lines, and along the bottom rim, right of the icon.
constexpr double icon_end = 200;
constexpr double top_band[] = {10, 30};
constexpr double middle_band[] = {78, 100};
constexpr double bottom_band[] = {160, 172};

/// A place in one of the free bands, picked by the seeded chance.
Point in_a_band(Random& random, const Box& box, double margin) {
  const double* band = random.pick(std::array{top_band, middle_band, bottom_band});
  return {random.between(icon_end + margin, box.w - 20 - margin),
          random.between(band[0] + margin * 0.3, band[1] - margin * 0.3)};
}

void halloween_bar(Canvas& canvas) {
  bar_plate(canvas, {0x3a2040, material::bronze});
  const Box box = canvas.box();
  glow(canvas, {box.w - 150, box.h / 2}, 170, Color(0xff8a24, 0.3));
  // A garland of small lanterns along the top rim, and two more between the lines.
  for (int i = 0; i < 7; ++i) {
    icon(canvas, Box::around({box.w - 60 - i * 100.0, 22}, 34, 34),
         {.glyph = "pumpkin-lantern", .material = material::flame});
  }
  for (const double x : {icon_end + 40, box.w * 0.62}) {
    icon(canvas, Box::around({x, 89}, 26, 26), {.glyph = "pumpkin-lantern", .material = material::flame});
  }
}

void new_year_bar(Canvas& canvas) {
  bar_plate(canvas, {0x234a7c, material::silver});
  const Box box = canvas.box();
  Random random(11);
  for (int i = 0; i < 40; ++i)
    canvas.fill(circle(in_a_band(random, box, 4), random.between(2, 4)), Color(0xffffff, 0.8));
  sparkles(canvas, {box.w * 0.5, middle_band[0], box.w * 0.48, middle_band[1] - middle_band[0]}, 0,
           {.count = 6, .radius = 9, .color = 0xffffff});
  Path snow = Path().move({12, 24});
  for (double x = 12; x <= box.w - 12; x += 8) snow.line({x, 14 + 8 * noise({x / 40, 0.3}, {.octaves = 2})});
  snow.line({box.w - 12, 8}).line({12, 8}).close();
  canvas.shape(snow, vertical({0, 0, 1, 30}, palette::white, 0xc4dcf0), 1.5, 0x6a88b0);
}

void liquid_bar(Canvas& canvas) {
  const Box whole = canvas.box();
  canvas.fill(rect(whole), Color(0x141a26));
  bar_plate(canvas, {0x24482c, material::iron});
  Random random(7);
  for (int i = 0; i < 22; ++i) {
    const double r = random.between(4, 7);
    const Point at = in_a_band(random, whole, r * 1.6);
    const Path drop = svg("M0-1.6C.5-.8 1-.3 1 .3A1 1 0 0 1-1 .3C-1-.3-.5-.8 0-1.6Z").scaled(r).moved(at);
    canvas.shape(drop, radial(at + Point{-r * 0.3, -r * 0.3}, r * 1.5, 0xd8ff8c, 0x5cb82c), 1, 0x2c5a18);
  }
}

void blossom(Canvas& canvas, Point at, double radius, Color color, double turn) {
  for (int i = 0; i < 5; ++i) {
    canvas.shape(circle(at + polar(turn + tau * i / 5, radius * 0.58), radius * 0.44),
                 radial(at, radius, color, color.lighter(0.8)), 0.6, color.darker(0.5));
  }
  canvas.fill(circle(at, radius * 0.22), palette::gold);
}

void spring_bar(Canvas& canvas) {
  bar_plate(canvas, {0x3c6a44});
  const Box box = canvas.box();
  constexpr Color colors[] = {0xf088ac, 0xf4f0e0, 0xf6d048, 0x9c8ce8};
  Random random(5);
  for (int i = 0; i < 26; ++i) {
    const double radius = random.between(7, 10);
    blossom(canvas, in_a_band(random, box, radius), radius, random.pick(colors), i);
  }
}

void heading(Canvas& canvas, Color color) { ribbon(canvas, canvas.box().inset(6, 8), color); }

void row_strip(Canvas& canvas, Color color) {
  plate(canvas, canvas.box().inset(2), {.color = color, .rim_width = 0, .radius = 10});
}

void place_bar(Canvas& canvas, const Material& metal, Color ground) {
  const Box box = canvas.box().inset(2);
  plate(canvas, box, {.color = ground, .rim = metal, .rim_width = 3, .radius = 12});
  canvas.fill(rect({box.x + 14, box.y + 6, box.w - 28, box.h * 0.3}), Color(0xffffff, 0.08));
}

void star_picture(Canvas& canvas) {
  const Box box = canvas.box();
  Path shape;
  for (int i = 0; i < 10; ++i) {
    const Point at = box.center() + polar(-pi / 2 + i * pi / 5, i % 2 ? box.w * 0.2 : box.w * 0.44);
    i == 0 ? shape.move(at) : shape.line(at);
  }
  emboss(canvas, shape.close(), material::gold, {.outline = line, .shadow = 2});
}

}  // namespace

void declare_interface_game_events(Catalogue& catalogue) {
  catalogue.picture(folder + "event_background.jpg", 1080, 1920, background);
  // An entry is 0.92 of the screen wide; its icon stands on the bar's left end, a little taller than the bar.
  catalogue.picture(folder + "event_bar.png", 994, 180, tournament_bar);
  catalogue.picture(folder + "event_bar_hell.png", 994, 180, halloween_bar);
  catalogue.picture(folder + "event_bar_new_year.png", 994, 180, new_year_bar);
  catalogue.picture(folder + "event_bar_liquid.jpg", 994, 180, liquid_bar);
  catalogue.picture(folder + "event_bar_spring.png", 994, 180, spring_bar);
  const auto event_icon = [&](const char* name, const Icon& style) {
    declare_icon(catalogue, folder + "event_icon_" + name + ".png", 188, style);
  };
  event_icon("personal", {.glyph = "laurel-crown", .backing = Backing::seal, .color = face::blue});
  event_icon(
      "clan",
      {.glyph = "crossed-swords", .material = material::silver, .backing = Backing::shield, .color = face::crimson});
  event_icon(
      "hell",
      {.glyph = "pumpkin-lantern", .material = material::flame, .backing = Backing::disc, .color = face::purple});
  event_icon("new_year", {.glyph = "pine-tree",
                          .material = material::emerald,
                          .backing = Backing::disc,
                          .color = face::blue,
                          .rim = material::silver});
  event_icon("liquid", {.glyph = "chemical-drop",
                        .material = material::emerald,
                        .backing = Backing::disc,
                        .color = 0x24482c,
                        .rim = material::iron});
  event_icon("spring",
             {.glyph = "flower-emblem", .material = material::ruby, .backing = Backing::disc, .color = face::forest});
  // The headings of the groups, as wide as an entry.
  catalogue.picture(folder + "event_active.png", 994, 96, [](Canvas& canvas) { heading(canvas, face::forest); });
  catalogue.picture(folder + "event_future.png", 994, 96, [](Canvas& canvas) { heading(canvas, face::blue); });
  catalogue.picture(folder + "event_ended.png", 994, 96, [](Canvas& canvas) { heading(canvas, face::grey); });
  // The count-down's field: 0.27 of an entry wide, and 0.3 of the screen wide in the details.
  catalogue.picture(folder + "time_panel.png", 324, 72, [](Canvas& canvas) { well(canvas, canvas.box().inset(3)); });
  catalogue.picture(folder + "label_panel.png", 454, 80, [](Canvas& canvas) { band(canvas, canvas.box()); });
  // 0.7 of the screen wide.
  catalogue.picture(folder + "name_plate.png", 756, 130,
                    [](Canvas& canvas) { ribbon(canvas, canvas.box().inset(4, 10)); });
  // 0.9 of the screen wide and 0.13 of it high.
  catalogue.picture(folder + "description.png", 972, 250,
                    [](Canvas& canvas) { parchment_sheet(canvas, canvas.box().inset(6)); });
  catalogue.picture(folder + "points_panel.png", 280, 86, [](Canvas& canvas) {
    well(canvas, canvas.box().inset(3), {0x141a26, 0.9}, 20);
    rim(canvas, canvas.box().inset(3), 20, 3);
  });
  catalogue.picture(folder + "star.png", 72, 72, star_picture);
  // The field of the tables, 0.9 of the screen wide and about 0.42 of it high.
  catalogue.picture(folder + "table_field.png", 972, 806, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(4), {.color = 0x2a3244, .rim_width = 5, .radius = 16, .ornate = true});
  });
  declare_tabs(catalogue, folder + "zakladka_on.png", folder + "zakladka_off.png", 324, 86, {.margin_x = 3});
  // Rows are as wide as the columns, about 0.86 of the screen, and 0.045 of it high.
  catalogue.picture(folder + "table_strip1.png", 930, 86, [](Canvas& canvas) { row_strip(canvas, 0x4a5a72); });
  catalogue.picture(folder + "table_strip2.png", 930, 86, [](Canvas& canvas) { row_strip(canvas, 0x3a4658); });
  // The winners' rows, 0.05 of the screen high: gold, silver and bronze for the first three.
  catalogue.picture(folder + "bar1.png", 930, 96, [](Canvas& canvas) { place_bar(canvas, material::gold, 0x6a5420); });
  catalogue.picture(folder + "bar2.png", 930, 96,
                    [](Canvas& canvas) { place_bar(canvas, material::silver, 0x505a6a); });
  catalogue.picture(folder + "bar3.png", 930, 96,
                    [](Canvas& canvas) { place_bar(canvas, material::bronze, 0x5a3a24); });
  catalogue.picture(folder + "bar4.png", 930, 96, [](Canvas& canvas) { place_bar(canvas, material::iron, 0x3a4658); });
}

}  // namespace brisolt::art
