// The tavern and its dice poker: the taproom, the game tiles, the dice table, the dice and the rules page.

#include "art/kit/effects.h"
#include "art/kit/glyph.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/random.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

const std::string tavern = "interface/tavern/";
const std::string poker = "games/poker/";
constexpr double line = 2;
constexpr Color pip = 0x2a1a10;

/// A warm taproom: timber walls, a hearth in the back, lanterns and a counter with mugs.
void taproom(Canvas& canvas) {
  const Box box = canvas.box();
  cover(canvas, rect(box), Surface::planks, 0x5a3a20);
  // Beams.
  for (const double x : {90.0, 540.0, 990.0}) wire(canvas, segment({x, 0}, {x, box.h}), material::wood, 34);
  wire(canvas, segment({0, 420}, {box.w, 420}), material::wood, 40);
  // The hearth.
  const Box hearth{300, 560, 480, 420};
  emboss(canvas, rounded(hearth, 30), material::stone, {.outline = line, .shadow = 4});
  canvas.fill(rounded(hearth.inset(60, 70), 20), Color(0x1a0e08));
  glow(canvas, hearth.center() + Point{0, 80}, 420, Color(0xffa040, 0.55));
  fire(canvas, {hearth.x + 90, hearth.y + 140, hearth.w - 180, hearth.h - 170}, 0.3, 4);
  // Lanterns.
  for (const double x : {200.0, 880.0}) {
    wire(canvas, segment({x, 420}, {x, 520}), material::iron, 4);
    glow(canvas, {x, 560}, 160, Color(0xffc060, 0.5));
    icon(canvas, Box::around({x, 560}, 90, 90), {.glyph = "lantern-flame", .material = material::gold});
  }
  // The counter along the bottom, with mugs.
  const Box counter{0, 1380, box.w, box.h - 1380};
  emboss(canvas, rect(counter), material::wood, {.outline = line});
  wire(canvas, segment({0, 1384}, {box.w, 1384}), material::wood, 18);
  Random random(3);
  for (int i = 0; i < 5; ++i) {
    icon(canvas, Box::around({120 + i * 210.0 + random.spread(20), 1330}, 110, 110),
         {.glyph = "beer-stein", .material = material::bronze});
  }
  vignette(canvas, box, 0.75);
}

/// A die from above: ivory with rounded corners and its pips.
void die(Canvas& canvas, Box box, int face, const Material& edge = material::ivory) {
  emboss(canvas, rounded(box, box.w * 0.2), edge, {.outline = line, .shadow = 3});
  static constexpr double spots[7][6][2] = {
      {},
      {{0.5, 0.5}},
      {{0.28, 0.28}, {0.72, 0.72}},
      {{0.26, 0.26}, {0.5, 0.5}, {0.74, 0.74}},
      {{0.28, 0.28}, {0.72, 0.28}, {0.28, 0.72}, {0.72, 0.72}},
      {{0.26, 0.26}, {0.74, 0.26}, {0.5, 0.5}, {0.26, 0.74}, {0.74, 0.74}},
      {{0.28, 0.24}, {0.72, 0.24}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.76}, {0.72, 0.76}},
  };
  for (int i = 0; i < face; ++i) {
    const Point at{box.x + box.w * spots[face][i][0], box.y + box.h * spots[face][i][1]};
    canvas.shape(circle(at, box.w * 0.085),
                 radial(at + Point{-box.w * 0.02, -box.w * 0.02}, box.w * 0.1, 0x5a3a28, pip), 0);
  }
}

void game_tile(Canvas& canvas, bool open) {
  const Box box = canvas.box().inset(6);
  plate(canvas, box, {.color = open ? Color(0x3c5a3c) : Color(0x3a3a44), .rim_width = 5, .radius = 20, .ornate = true});
  if (open) {
    glow(canvas, box.center() + Point{0, -30}, 160, Color(0xffe0a0, 0.35));
    die(canvas, Box::around({150, 110}, 96, 96), 5);
    die(canvas, Box::around({255, 96}, 96, 96), 6);
    icon(canvas, Box::around({330, 140}, 120, 120), {.glyph = "beer-stein", .material = material::bronze});
  } else {
    icon(canvas, Box::around(box.center() + Point{0, -30}, 130, 130), {.glyph = "padlock", .material = material::iron});
  }
}

/// The dice table: a dark wooden frame around green cloth, with a row of hollows for each side.
void table(Canvas& canvas) {
  const Box box = canvas.box();
  canvas.fill(rect(box), Color(0x2a1a10));
  emboss(canvas, rounded(box.inset(6), 60), material::wood, {.outline = line, .shadow = 6});
  const Box cloth = box.inset(70);
  canvas.shape(rounded(cloth, 40), radial(cloth.center(), cloth.w * 0.75, 0x3c8a4c, 0x1c4a2c), line);
  canvas.grain(rounded(cloth, 40), 0.06);
  for (const double y : {0.5 - 0.25, 0.5 + 0.25}) {
    canvas.shape(ellipse({box.w / 2, box.h * y}, box.w * 0.36, box.h * 0.075), Color(0x10301c, 0.35), 0);
  }
  wire(canvas, segment({cloth.x + 60, box.h / 2}, {cloth.x + cloth.w - 60, box.h / 2}), material::trim, 3);
  for (const Point corner :
       {Point{110, 110}, Point{box.w - 110, 110}, Point{110, box.h - 110}, Point{box.w - 110, box.h - 110}}) {
    stud(canvas, corner, 14);
  }
}

void felt_backdrop(Canvas& canvas) {
  const Box box = canvas.box();
  cover(canvas, rect(box), Surface::planks, 0x4a2c18);
  glow(canvas, box.center(), 900, Color(0xffc070, 0.25));
  vignette(canvas, box, 0.8);
}

/// The face of the game's controls: they lead on, so they wear the family's blue.
void field(Canvas& canvas) { button(canvas, canvas.box().inset(4), {.color = role::neutral}); }

void wing(Canvas& canvas) {
  emboss(canvas, glyph("feathered-wing", canvas.box().inset(6)), material::gold, {.outline = line, .shadow = 3});
}

/// The combinations, from a pair to five of a kind; the dice that make each one wear gold.
constexpr int hands[8][5] = {{3, 3, 1, 5, 6}, {4, 4, 2, 2, 6}, {5, 5, 5, 1, 3}, {1, 2, 3, 4, 5},
                             {2, 3, 4, 5, 6}, {6, 6, 6, 2, 2}, {4, 4, 4, 4, 1}, {6, 6, 6, 6, 6}};
constexpr bool counted[8][5] = {{1, 1, 0, 0, 0}, {1, 1, 1, 1, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 1},
                                {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 1}};

/// Three dice over two, so that the picture stands as high as a two-line text beside it.
void combination(Canvas& canvas, int index) {
  for (int i = 0; i < 5; ++i) {
    const Point at = i < 3 ? Point{54 + i * 96.0, 52} : Point{102 + (i - 3) * 96.0, 148};
    die(canvas, Box::around(at, 84, 84), hands[index][i], counted[index][i] ? material::trim : material::ivory);
  }
}

}  // namespace

void declare_interface_tavern(Catalogue& catalogue) {
  catalogue.picture(tavern + "tavern_background.png", 1080, 1920, taproom);
  // A tile is 0.4 of the screen wide.
  catalogue.picture(tavern + "btn_poker.png", 432, 300, [](Canvas& canvas) { game_tile(canvas, true); });
  catalogue.picture(tavern + "btn_closed.png", 432, 300, [](Canvas& canvas) { game_tile(canvas, false); });
  // 0.12 of the screen wide.
  declare_icon(catalogue, tavern + "poker/poker_rule.png", 130,
               {.glyph = "scroll-unfurled", .material = material::ivory, .backing = Backing::disc, .color = 0x5a3a20});
  // 0.13 of the screen wide, around a chosen die of 0.08.
  catalogue.picture(tavern + "poker/circle.png", 140, 140, [](Canvas& canvas) {
    canvas.layer({.shadow = {6, {0, 0}, Color(0xffe060)}},
                 [&] { ring(canvas, canvas.box().inset(8), material::gold, 0.07); });
  });
  for (int n = 1; n <= 8; ++n) {
    // 0.15 of the screen wide.
    catalogue.picture(tavern + "poker/rule_" + std::to_string(n) + ".png", 300, 200,
                      [n](Canvas& canvas) { combination(canvas, n - 1); });
  }

  catalogue.picture(poker + "background.jpg", 1080, 1920, felt_backdrop);
  // 0.97 of the screen wide.
  catalogue.picture(poker + "central.jpg", 1048, 1240, table);
  for (int face = 1; face <= 6; ++face) {
    // 0.08 of the screen wide.
    catalogue.picture(poker + "_k" + std::to_string(face) + ".png", 120, 120,
                      [face](Canvas& canvas) { die(canvas, canvas.box().inset(8), face); });
  }
  // 0.45 of the screen wide.
  catalogue.picture(poker + "field_text.png", 486, 120, field);
  // 0.16 of the screen wide.
  catalogue.picture(poker + "_victory_element.png", 180, 140, wing);
}

}  // namespace brisolt::art
