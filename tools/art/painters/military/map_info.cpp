// The panels over the map that describe a monster or a lair, 900 wide.

#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

void map_panel(Canvas& canvas) {
  backdrop(canvas, Surface::damask, palette::slate.darker(0.3));
  frame(canvas, canvas.box(), 14);
  corner_ornaments(canvas, canvas.box().inset(8), 70);
}

}  // namespace

void declare_military_map_info(Catalogue& catalogue) {
  catalogue.picture("interface/lair_info/lair_info_panel.png", 900, 1000, map_panel);
  catalogue.picture("interface/mobs_info.png", 900, 960, map_panel);
  declare_icon(catalogue, "interface/mobs_info_close.png", 88,
               {.glyph = "cancel", .material = material::ivory, .backing = Backing::disc, .color = role::cancel});
}

}  // namespace brisolt::art
