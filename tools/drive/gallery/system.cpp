#include "data/texts.h"
#include "drive/gallery.h"
#include "engine/engine.h"
#include "engine/widgets/system_dialogs.h"

namespace brisolt::drive {

void gallery_system(Gallery& gallery) {
  gallery.scene("busy", {.from = From::empty_stage, .door = false},
                [](Client&, Game& game) { game.engine.dialogs.set_busy(true); });
  // The alert that the game raises where a platform's advertisements have no video to play.
  gallery.scene("alert", {.from = From::empty_stage, .changes_state = true, .door = false}, [](Client&, Game& game) {
    game.engine.dialogs.alert(game.TEXTS("gui.error_ads_2", 1), game.TEXTS("gui.error_ads_2", 2),
                              {game.TEXTS("gui.error_ads_2", 3)});
  });
}

}  // namespace brisolt::drive
