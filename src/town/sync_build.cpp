/*
 * Once a second, while the town is not shown, hands the slots of buildings whose running time has
 * passed to libTOWN.
 */
#include "town/sync_build.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "town/lib_town.h"
#include "town/rules/building_times.h"

namespace brisolt {

// Clears the scope first, so a second start replaces the timer instead of adding another.
void syncBuild::start_sync() {
  stop_sync();
  scope.every(1000, [this] {
    if (!game.SCENES.is_showed(Scene::TOWN)) update();
  });
}

void syncBuild::stop_sync() { scope.restart(); }

void syncBuild::update() {
  for (const auto& [id, building] : game.CONFIG.buildings) {
    const auto progress = running_progress(game.CONFIG, game.REFERENCE, building, game.now());
    if (progress && progress->left() < 0) game.libTOWN.actual_build(building.slot);
  }
}

}  // namespace brisolt
