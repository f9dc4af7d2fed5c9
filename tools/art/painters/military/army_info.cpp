// The army and army group windows, in the pixels of their panel of 860 by 1400.

#include <fmt/format.h>

#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

// Works from a table, one icon for each row, so a further sign needs only a new row. The rows with
// bare braces have no type of their own; the Sign spelled out at the start settles the element
// type of the whole list.
void declare_header_icons(Catalogue& catalogue) {
  struct Sign {
    const char* name;
    const char* glyph;
    Material material;
    Color color;
  };
  // In the header and on the rows: 56 across in the header, shrunk to 36 or 40 on a row.
  for (const Sign& sign : {Sign{"_power", "biceps", material::gold, face::crimson},
                           {"_number", "person", material::ivory, face::blue},
                           {"wounded", "bandage-roll", material::ivory, face::crimson},
                           {"armies", "crossed-swords", material::trim, face::slate},
                           {"backpack", "knapsack", matte(0x9a6a3a), face::forest},
                           {"_attack", "broadsword", material::iron, face::slate},
                           {"_defence", "checked-shield", material::bronze, face::slate},
                           {"_hp2", "heart-plus", material::ruby, face::slate}}) {
    // The name goes into the path as it stands, leading underscore included: "_power" gives
    // interface/army/_power.png, while "wounded" gives interface/army/wounded.png.
    declare_icon(catalogue, fmt::format("interface/army/{}.png", sign.name), 56,
                 {.glyph = sign.glyph, .material = sign.material, .backing = Backing::disc, .color = sign.color});
  }
}

// Declares two pictures for each of the three codes, six in all. The code is also the index into
// glyphs, so the loop's bound and the array's length have to change together.
void declare_formation_icons(Catalogue& catalogue) {
  const char* glyphs[] = {"shield-echoes", "swords-emblem", "striking-arrows"};
  for (int code = 0; code < 3; ++code) {
    for (const bool current : {false, true}) {
      // The suffix "a" marks the current formation: code 2 gives f2a.png in gold on crimson when
      // current, and f2.png in ivory on slate otherwise.
      declare_icon(catalogue, fmt::format("interface/army/f{}{}.png", code, current ? "a" : ""), 110,
                   {.glyph = glyphs[code],
                    .material = current ? material::gold : material::ivory,
                    .backing = Backing::tile,
                    .color = current ? face::crimson : face::slate});
    }
  }
}

}  // namespace

void declare_military_army_info(Catalogue& catalogue) {
  catalogue.picture("interface/army/_new_army_info_pnl.jpg", 860, 1400, [](Canvas& canvas) {
    backdrop(canvas, Surface::damask, palette::slate.darker(0.25));
    frame(canvas, canvas.box(), 14);
  });
  catalogue.picture("interface/frame_shield.png", 220, 130, [](Canvas& canvas) {
    // The ribbon runs the full width from 39 to 104 of the 130 pixels. The shield is drawn after
    // it, so it lies on top, and at 118 high it leaves 6 pixels above and below for its shadow.
    const Box box = canvas.box();
    ribbon(canvas, box.part(0, 0.3, 1, 0.5));
    emboss(canvas, shield_shape(Box::around(box.center(), 92, 118)), material::trim, {.shadow = 3});
  });
  declare_tabs(catalogue, "interface/army/btn_army_menu1.png", "interface/army/btn_army_menu0.png", 170, 150);
  declare_header_icons(catalogue);
  declare_formation_icons(catalogue);
  catalogue.picture("interface/army/progress_bar.png", 580, 34, [](Canvas& canvas) { bar_fill(canvas, canvas.box()); });
  // Nothing is filled beneath the plate: as a PNG, the picture can stay clear outside the rounded
  // corners.
  catalogue.picture("interface/army/field_loot.png", 220, 64, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.surface = Surface::parchment, .rim_width = 3, .radius = 14});
  });
  declare_icon(catalogue, "interface/new_message/exit.png", 56,
               {.glyph = "exit-door", .material = material::ivory, .backing = Backing::disc, .color = face::crimson});
}

}  // namespace brisolt::art
