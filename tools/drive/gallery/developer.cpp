#include "core/developer/svc_debug_list.h"
#include "drive/gallery.h"

namespace brisolt::drive {

void gallery_developer(Gallery& gallery) {
  gallery.scene("launcher", {.from = From::empty_stage}, [](Client&, Game& game) { game.SCENES.show<svcDebugList>(); });
}

}  // namespace brisolt::drive
