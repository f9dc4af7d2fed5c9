#include "drive/gallery.h"
#include "engine/engine.h"
#include "engine/widgets/system_dialogs.h"

namespace brisolt::drive {

void gallery_system(Gallery& gallery) {
  gallery.scene("busy", {.from = From::empty_stage}, [](Client&, Game& game) { game.engine.dialogs.set_busy(true); });
}

}  // namespace brisolt::drive
