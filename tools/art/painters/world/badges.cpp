// What the objects on the world map wear: level badges, markers, plates and lines. The map is seen magnified, so each
// has about one and a half to two pixels to a map pixel.

#include "art/kit/glyph.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/lettering.h"
#include "world/rules/object_kinds.h"

namespace brisolt::art {
namespace {

void declare_level_badges(Catalogue& catalogue, const std::string& folder, Color color, const Material& edge) {
  for (int level = 0; level <= highest_badge_level; ++level) {
    catalogue.picture(folder + std::to_string(level) + ".png", 80, 80, [=](Canvas& canvas) {
      badge(canvas, canvas.box(), color, edge);
      canvas.shape(lettering(std::to_string(level), Box::around({40, 39}, 42, 32), Face::sans_bold), 0xfffaea, 2);
    });
  }
}

/// A pin over a mine that somebody holds, in the holder's colour; the game lays the mine kind's emblem on its face,
/// which lies 17 pixels above the picture's middle.
void holder_marker(Canvas& canvas, Color color) {
  const Path pin = svg("M44 112C30 88 8 70 8 43A36 36 0 0 1 80 43C80 70 58 88 44 112Z");
  emboss(canvas, pin, glossy(color), {.outline = 3, .shadow = 2});
  const Box face = Box::around({44, 43}, 52, 52);
  canvas.shape(ellipse(face), color.darker(0.6), 1);
}

/// The emblem of a mine kind, for the face of a holder's pin: 88 by 120, as the pin, so that both take one scale.
void mine_emblem(Canvas& canvas, const std::string& name) {
  const Box face = Box::around({44, 60}, 46, 46);
  emboss(canvas, glyph(name, face), matte(0xfff6dc), {.outline = 2, .shadow = 1});
}

/// The time is written on its middle, between two emblems.
void countdown_plate(Canvas& canvas, Color color, const char* emblem, const Material& metal) {
  time_plate(canvas, Box::around(canvas.box().center(), 310, 68), color);
  for (const double x : {42, 318}) {
    icon(canvas, Box::around({x, 44}, 84, 84),
         {.glyph = emblem, .material = material::ivory, .backing = Backing::disc, .color = color, .rim = metal});
  }
}

void selection_ring(Canvas& canvas) {
  const Box box = canvas.box().scaled(0.88);
  canvas.spot(canvas.box(), {0xfff0a0, 0.55});
  canvas.stroke(ellipse(box), palette::ink.alpha(0.6), 8);
  canvas.stroke(ellipse(box), vertical(box, 0xf0b838, 0xfff3b0), 5);
  canvas.stroke(ellipse(box.scaled(0.86)), Color{0xfff6dc, 0.6}, 1.5);
}

/// It is stretched to any length, so it is the same all along. The game turns its hue for the player and for allies.
void march_line(Canvas& canvas) {
  const Color edge{0x5a0c26, 0.75};
  const Color body = 0xf0306a;
  canvas.fill(vertical(canvas.box(), {{0, edge}, {0.25, body}, {0.45, body.lighter(0.45)}, {0.75, body}, {1, edge}}));
}

/// Stretched behind names of any length, so its ends fade instead of having a shape.
void title_plate(Canvas& canvas) {
  const Color dark{0x141a26, 0.58};
  const Box box = canvas.box();
  canvas.fill(rect({0, 2, 160, 44}),
              horizontal(box, {{0, dark.alpha(0)}, {0.14, dark}, {0.86, dark}, {1, dark.alpha(0)}}));
}

/// White, for the game to tint.
void dot(Canvas& canvas) {
  canvas.shape(circle({32, 32}, 26), radial({25, 24}, 40, {{0, 0xffffff}, {0.5, 0xf0f0f0}, {1, 0x808080}}), 5,
               palette::black);
}

void white_flag(Canvas& canvas) {
  wire(canvas, segment({100, 190}, {100, 14}), material::wood, 10);
  const Path cloth = svg("M104 20Q128 6 150 22T194 24Q184 56 196 92Q172 106 150 90T104 90Z");
  emboss(canvas, cloth, matte(0xf6f2e8), {.outline = 4, .shadow = 3});
  stud(canvas, {100, 14}, 10);
}

}  // namespace

void declare_world_badges(Catalogue& catalogue) {
  declare_level_badges(catalogue, "interface/npc_lvl/", face::crimson.darker(0.15), material::iron);
  declare_level_badges(catalogue, "markers/", face::forest.darker(0.2), material::trim);

  for (const auto& [name, color] : {std::pair("blue", Color{0x2f84e8}), {"yellow", 0xf6cc28}, {"red", 0xdc3030}}) {
    catalogue.picture(std::string("markers/marker_") + name + ".png", 88, 120,
                      [color = color](Canvas& canvas) { holder_marker(canvas, color); });
  }
  for (const auto& [image, glyph] : {std::pair("sawmill", "hand-saw"),
                                     {"silver", "two-coins"},
                                     {"iron", "anvil"},
                                     {"pyramid", "egyptian-pyramids"},
                                     {"food", "wheat"},
                                     {"cotton", "cotton-flower"}}) {
    catalogue.picture(std::string("markers/mine_") + image + ".png", 88, 120,
                      [glyph = std::string(glyph)](Canvas& canvas) { mine_emblem(canvas, glyph); });
  }

  catalogue.picture("interface/war_mine/siege_fg.png", 360, 88, [](Canvas& canvas) {
    countdown_plate(canvas, face::crimson.darker(0.25), "crossed-swords", material::trim);
  });
  catalogue.picture("interface/war_mine/freeze_fg.png", 360, 88, [](Canvas& canvas) {
    countdown_plate(canvas, face::blue.darker(0.2), "snowflake-2", material::silver);
  });
  declare_icon(
      catalogue, "interface/state_icons/st_siege.png", 150,
      {.glyph = "crossed-swords", .material = material::silver, .backing = Backing::shield, .color = face::crimson});
  declare_icon(catalogue, "interface/state_icons/st_open.png", 150,
               {.glyph = "open-treasure-chest", .backing = Backing::disc, .color = face::forest});
  declare_icon(
      catalogue, "town/reinforce/shield2.png", 104,
      {.glyph = "visored-helm", .material = material::silver, .backing = Backing::shield, .color = face::blue});

  catalogue.picture("markers/title_plate.png", 160, 48, title_plate);
  catalogue.picture("markers/dot.png", 64, 64, dot);
  catalogue.picture("animations/army_selection1.png", 190, 116, selection_ring);
  catalogue.picture("interface/move/way.png", 16, 16, march_line);
  catalogue.picture("interface/army/f_escape.png", 200, 200, white_flag);
}

}  // namespace brisolt::art
