#include "core/state/config.h"
#include "drive/gallery.h"
#include "world/older/svc_map_pos.h"

namespace brisolt::drive {

void gallery_older(Gallery& gallery) {
  // The older map screen's go-to dialog, on the cell that the screen stands on.
  gallery.scene("go_to", {.changes_state = true}, [](Client&, Game& game) {
    game.CONFIG.pos = CellPos{.x = 237, .y = 1104};
    game.mappos.show({});
  });
}

}  // namespace brisolt::drive
