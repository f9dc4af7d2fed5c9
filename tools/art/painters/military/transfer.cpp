// The transfer window, 1000 wide, and its amount dialog.

#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"

namespace brisolt::art {

void declare_military_transfer(Catalogue& catalogue) {
  declare_tabs(catalogue, "interface/parade/tab_on.png", "interface/parade/tab_off.png", 296, 96);
  // Under a unit's count, 150 by 52 below its icon.
  catalogue.picture("interface/parade/replace_units_numbers.png", 150, 52, [](Canvas& canvas) {
    plate(canvas, canvas.box(), {.color = 0x1c2230, .rim_width = 3, .radius = 24});
  });
  declare_icon(catalogue, "interface/army/goto_castle.png", 170,
               {.glyph = "castle", .material = material::stone, .backing = Backing::disc, .color = face::forest});
}

}  // namespace brisolt::art
