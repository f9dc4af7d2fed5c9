#include "bench/meter.h"
#include "bench/running_game.h"
#include "bench/scenes.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "town/rules/building_kinds.h"
#include "town/view/svc_town.h"

namespace brisolt::bench {
namespace {

void fill_empty_slots(Game& game) {
  Buildings& buildings = game.CONFIG.buildings;
  for (const SlotRow& slot : game.REFERENCE.slots) {
    if (buildings.at_slot(slot.id)) continue;
    const Id id = buildings.rbegin()->first + 1;
    const int type = slot.types.front();
    buildings[id] = {.id = id, .slot = slot.id, .name = std::string(B2ID(type)), .type = type, .level = 1};
  }
  game.SCENES.get<svcTown>().refresh();
}

}  // namespace

/// A town with every slot built and its people about, over the open map, dragged to and fro without a pause.
Report town() {
  RunningGame running;
  fill_empty_slots(running.game);
  return Meter(running.game.engine).run([&](int frame) {
    running.drag(frame);
    running.driver.wait(drive::Driver::frame);
  });
}

}  // namespace brisolt::bench
