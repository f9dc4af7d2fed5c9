#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {

void declare_interface_bonuses(Catalogue& catalogue) {
  // As large as an item, among which they stand in the list of tasks.
  constexpr int size = 192;
  declare_icon(
      catalogue, "bonus/attack.png", size,
      {.glyph = "crossed-swords", .material = material::silver, .backing = Backing::disc, .color = face::crimson});
  declare_icon(catalogue, "bonus/attacknpc.png", size,
               {.glyph = "dragon-head", .material = material::gold, .backing = Backing::disc, .color = face::crimson});
}

}  // namespace brisolt::art
