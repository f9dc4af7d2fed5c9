// The leaderboards: the tabs, the rows' bars and the rank badge.

#include <fmt/format.h>

#include "art/kit/interface.h"
#include "art/kit/material.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {

void declare_profile_leaderboards(Catalogue& catalogue) {
  // Two rows of two tabs across the window: 460 by 96 each.
  declare_tabs(catalogue, "interface/player/btn_on.png", "interface/player/btn_off.png", 460, 96,
               {.margin_x = 3, .margin_y = 3});
  // A row is 990 by 148, to hold a flag 13 percent of its width: gold, silver and bronze for the first three, then dark
  // wood.
  const std::pair<Surface, Material> bars[] = {{Surface::damask, material::gold},
                                               {Surface::slate, material::silver},
                                               {Surface::leather, material::bronze},
                                               {Surface::planks, material::trim}};
  int number = 0;
  for (const auto& [surface, rim] : bars) {
    const Color tone = number == 0   ? Color{0x8a6a20}
                       : number == 1 ? Color{0x5a6478}
                       : number == 2 ? Color{0x6a3c20}
                                     : palette::dark_wood;
    catalogue.picture(fmt::format("interface/game_events/bar{}.jpg", ++number), 990, 148,
                      [surface = surface, rim = rim, tone](Canvas& canvas) {
                        backdrop(canvas, Surface::slate, 0x2c2119);
                        plate(canvas, canvas.box().inset(3),
                              {.surface = surface, .color = tone, .rim = rim, .rim_width = 3, .radius = 14});
                      });
  }
  catalogue.picture("interface/body_number.png", 96, 96, [](Canvas& canvas) {
    canvas.shape(shield_shape(canvas.box().inset(6)),
                 radial(canvas.box().at(0.4, 0.35), 60, Color{0x3a3440}, Color{0x15121a}));
    wire(canvas, shield_shape(canvas.box().inset(8)), material::trim, 5);
  });
}

}  // namespace brisolt::art
