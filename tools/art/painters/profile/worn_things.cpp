// The things that the equipment slots show, which the forge makes.

#include <fmt/format.h>

#include "art/kit/icon.h"
#include "art/kit/treasures.h"

namespace brisolt::art {

/// A crown, an amulet and a ring for each gem, as the forge makes them: 192 like an item.
void declare_profile_worn_things(Catalogue& catalogue) {
  const std::pair<const char*, Material> gems[] = {{"green", material::emerald},
                                                   {"blue", material::sapphire},
                                                   {"red", material::ruby},
                                                   {"viol", material::amethyst}};
  const std::pair<int, const char*> pieces[] = {{2, "gem-pendant"}, {3, "diamond-ring"}};
  for (const auto& [gem, stone] : gems) {
    catalogue.picture(fmt::format("things/equip_1_{}.png", gem), 192, 192, [stone](Canvas& canvas) {
      canvas.spot(canvas.box(), stone.light.alpha(0.45));
      crown(canvas, canvas.box().scaled(0.86), material::gold, stone.base);
    });
    for (const auto& [piece, glyph] : pieces) {
      catalogue.picture(
          fmt::format("things/equip_{}_{}.png", piece, gem), 192, 192,
          [stone, glyph = std::string(glyph)](Canvas& canvas) {
            canvas.spot(canvas.box(), stone.light.alpha(0.45));
            icon(canvas, canvas.box().scaled(0.86),
                 {.glyph = glyph, .material = material::gold, .mark = "cut-diamond", .mark_material = stone});
          });
    }
  }
}

}  // namespace brisolt::art
