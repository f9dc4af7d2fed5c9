// The layers of an alliance's flag. The cloth and the emblems are light grey, because the game tints them.

#include "art/kit/catalogue.h"
#include "art/kit/glyph.h"
#include "art/kit/material.h"

namespace brisolt::art {
namespace {

constexpr Point flag_size{224, 249};

constexpr const char* emblems[] = {
    "lion",         "eagle-emblem", "wolf-head",     "spiked-dragon-head", "bear-face",    "boar",
    "stag-head",    "horse-head",   "charging-bull", "griffin-symbol",     "unicorn",      "raven",
    "owl",          "sea-serpent",  "scorpion",      "fleur-de-lys",       "crown",        "crossed-swords",
    "crossed-axes", "bow-arrow",    "anchor",        "white-tower",        "heraldic-sun", "holy-grail",
    "oak-leaf",     "rose",         "flame",         "death-skull",        "mailed-fist",  "trident",
};

/// In the flag's own units.
Path cloth_shape(int form) {
  return form == 1 ? svg("M36 32H188C186 90 190 140 188 188Q146 206 112 238Q78 206 36 188C34 140 38 90 36 32Z")
                   : svg("M36 32H188C186 100 191 170 188 236Q146 216 112 190Q78 216 36 236C33 170 38 100 36 32Z");
}

void pole(Canvas& canvas) {
  wire(canvas, segment({112, 24}, {112, 243}), material::wood, 8);
  wire(canvas, segment({20, 31}, {204, 31}), material::wood, 8);
  for (const double x : {16, 208}) stud(canvas, {x, 31}, 8, material::gold);
  emboss(canvas, svg("M112 2L121 17L112 28L103 17Z"), material::gold, {.depth = 4, .outline = 1.5});
}

void cloth(Canvas& canvas, int form) {
  const Path shape = cloth_shape(form);
  canvas.shade(shape, [](Point at) {
    const double fold = std::sin(at.x / 9 + std::sin(at.y / 60 + at.x / 40));
    const double light = 0.95 + 0.06 * fold * smoothstep(10, 200, at.y) - at.x / 2400 - at.y / 3000;
    return Color{light, light, light, 1};
  });
  canvas.inner_shadow(shape, {12, {0, 4}, palette::black.alpha(0.35)});
}

void edging(Canvas& canvas, int form) {
  wire(canvas, cloth_shape(form), material::gold, 5.5);
  for (const double x : {48, 86, 126, 164})
    emboss(canvas, rounded({x, 23, 12, 19}, 3), material::gold, {.depth = 2, .outline = 1.2});
}

void emblem(Canvas& canvas, const char* name) {
  const Path shape = glyph(name, canvas.box().inset(12));
  canvas.layer({.outline = 4.5, .outline_color = 0x181818},
               [&] { canvas.fill(shape, vertical(canvas.box(), palette::white, 0xdcdcdc)); });
}

}  // namespace

void declare_interface_flags(Catalogue& catalogue) {
  catalogue.picture("flags/stick_1.png", 224, 249, pole);
  // The cloth and its edging are drawn 1.35 times smaller than the pole, so they are painted that much larger.
  for (const int form : {1, 2}) {
    for (const auto& [ending, paint] : {std::pair{".png", &cloth}, {"_k.png", &edging}}) {
      catalogue.picture("flags/flag_" + std::to_string(form) + ending, 302, 336, [form, paint = paint](Canvas& canvas) {
        canvas.fitted(canvas.box(), flag_size, [&] { paint(canvas, form); });
      });
    }
  }
  // At most 0.47 times as large, which is four fifths of the cloth's width.
  int number = 0;
  for (const char* name : emblems) {
    catalogue.picture("flags/emblem" + std::to_string(++number) + ".png", 256, 256,
                      [name](Canvas& canvas) { emblem(canvas, name); });
  }
}

}  // namespace brisolt::art
