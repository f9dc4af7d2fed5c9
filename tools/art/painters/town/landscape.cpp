#include "art/town/landscape.h"

#include "art/kit/catalogue.h"
#include "town/rules/town_space.h"

namespace brisolt::art {

void declare_town_landscape(Catalogue& catalogue) {
  constexpr int side = static_cast<int>(town_design_size);
  catalogue.picture("town/main_town.jpg", side, side, [](Canvas& canvas) {
    town::paint_ground(canvas);
    town::paint_scenery(canvas);
  });
}

}  // namespace brisolt::art
