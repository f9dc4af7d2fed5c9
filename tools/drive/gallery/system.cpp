#include "data/texts.h"
#include "drive/gallery.h"
#include "engine/engine.h"
#include "engine/widgets/system_dialogs.h"

namespace brisolt::drive {

void gallery_system(Gallery& gallery) {
  gallery.scene("busy", {.from = From::empty_stage, .door = false},
                [](Client&, Game& game) { game.engine.dialogs.set_busy(true); });
  gallery.scene("alert", {.from = From::empty_stage, .changes_state = true, .door = false}, [](Client&, Game& game) {
    game.engine.dialogs.alert("Brisolt", game.TEXTS("error_server.connect"), {"OK"});
  });
}

}  // namespace brisolt::drive
