/*
 * Logs the scene's name as a warning, then hides the small loading overlay and the scene itself.
 */
#include "pending/unbuilt.h"

#include "core/app/svc_loader.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/base/log.h"

namespace brisolt {

void close_unbuilt(Game& game, Scene key) {
  logging::warning("The screen {} is not built yet", name_of(key));
  game.SCENES.get<svcLoader>().mini_load_hide();
  game.SCENES.hide(key);
}

}  // namespace brisolt
