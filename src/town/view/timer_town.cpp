/*
 * Turns a building's running work into a WorkTimer, and has the building read again once that
 * work's end has passed, either at once on creation or later through the timer's callback.
 */
#include "town/view/timer_town.h"

#include "core/game.h"
#include "engine/scene/group.h"
#include "town/lib_town.h"

namespace brisolt {

std::unique_ptr<WorkTimer> timerTown::create_timer(const Building& building, const Handle<Group>& parent,
                                                   Size slot_size, std::optional<SizeFraction> place) {
  const auto progress = running_progress(game.CONFIG, game.REFERENCE, building, game.now());
  if (!progress) return nullptr;
  if (progress->left() <= 0) {
    read_again(building, parent);
    return nullptr;
  }

  // By default the timer sits below the slot's centre, 96 down for a slot 200 high.
  const SizeFraction at = place.value_or(SizeFraction{0, 0.48});
  return std::make_unique<WorkTimer>(game, building, *progress, parent,
                                     Point{at.x * slot_size.width, at.y * slot_size.height},
                                     [this, building, parent] { read_again(building, parent); });
}

// Every answer redraws the building. While the server's clock is behind, it would be asked in a tight loop.
void timerTown::read_again(const Building& building, const Handle<Group>& parent) {
  constexpr Millis pause = 1000;
  const auto ask = [this, slot = building.slot] { game.libTOWN.actual_build(slot); };
  // The first question about an end time goes out at once. If the record comes back with the same
  // timeFlag, the next one waits a second; a changed timeFlag counts as a new end.
  const Seconds* asked_about = ends_asked_about_.get(building.id);
  if (asked_about && *asked_about == building.timeFlag) {
    parent->scope().after(pause, ask);
    return;
  }
  ends_asked_about_[building.id] = building.timeFlag;
  ask();
}

}  // namespace brisolt
