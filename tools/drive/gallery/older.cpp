#include "core/state/config.h"
#include "drive/gallery.h"
#include "world/older/svc_main.h"
#include "world/older/svc_map_pos.h"

namespace brisolt::drive {

void gallery_older(Gallery& gallery) {
  // The older map screen's go-to dialog, on the cell that the screen stands on.
  gallery.scene("go_to", {.changes_state = true}, [](Client&, Game& game) {
    game.CONFIG.pos = CellPos{.x = 237, .y = 1104};
    game.mappos.show({});
  });
  // The older map screen on its own: its companions are not bound, so no top panel, sky or bookmarks.
  gallery.scene("map", {.changes_state = true}, [](Client&, Game& game) {
    game.CONFIG.pos = CellPos{.x = 237, .y = 1104};
    game.MAIN.bind({});
    game.MAIN.show();
  });
  gallery.scene("map_go_to", {.changes_state = true}, [](Client&, Game& game) {
    game.CONFIG.pos = CellPos{.x = 60, .y = 300};
    game.MAIN.bind({});
    game.MAIN.show();
    game.mappos.show({.event = [&game](bool) { game.MAIN.globalRefresh(); }});
  });
}

}  // namespace brisolt::drive
