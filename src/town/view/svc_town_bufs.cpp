/*
 * Shows the running constructions as a column of circles, busy ones with a hammer and the time
 * left, free ones with an idle picture. `create` draws the circles once; after that `refresh`
 * reads the town's buildings every second and deals the running ones out to `places_`. A touch
 * goes by the slot that the last refresh stored there.
 */
#include "town/view/svc_town_bufs.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "town/view/svc_town.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"

namespace brisolt {

void svcTownBufs::create(const Handle<Group>& host) {
  // Restarts the scope as well, so that a second call does not leave two timers refreshing.
  hide();
  GR = host->add_group();
  for (int index = 0; index < running_limit; ++index) draw_place(index);
  scope.every(1000, [this] { refresh(); });
  refresh();
}

void svcTownBufs::hide() {
  scope.restart();
  GR->remove();
}

std::optional<Bounds> svcTownBufs::bounds() const {
  if (!GR || !GR->visible()) return std::nullopt;
  return GR->screen_bounds();
}

void svcTownBufs::draw_place(int index) {
  constexpr Color tcolor{1, 0.988, 0.133};
  const double side = FULL_H * 0.08;
  // With `FULL_H` at 1000 a circle is 80 wide and the next one stands 104 lower.
  const auto group = GR->add_group({.x = SAFE_X + _H * 0.055, .y = SAFE_Y + FULL_H * 0.3 + index * side * 1.3});
  const auto circle =
      group->add_image("town/interface/circle.png", {.fit_width = side, .name = fmt::format("queue_{}", index + 1)});

  Place& place = places_[index];
  place.idle = group->add_image("town/interface/axe_zzzz.png", {.fit_width = side * 0.8});
  place.busy = group->add_group();
  game.libANIMATION.play(place.busy, "town.hammer", {.fit_width = side * 0.8});
  // The game's time plate, with a bar that does not count down: the builders' circle says nothing of the total.
  place.time = TimePlate(place.busy,
                         {.size = {side * 1.3, side * 0.35},
                          .picture = "town/interface/background_timer.png",
                          .alpha = 1,
                          .shade = 0,
                          .font_size = _H * 0.022,
                          .color = tcolor},
                         {.y = side * 0.45});

  // `place` is an element of the member array, so the reference stays good and the slot is read at
  // the time of the touch. `order_click` holds back the first circle alone.
  on_touch_down(circle, [&town = game.SCENES.get<svcTown>(), &place, index] {
    const bool is_locked = index == 0 && !town.order_click;
    if (place.slot != 0 && !is_locked) town.visit_slot(place.slot);
  });
}

void svcTownBufs::refresh() {
  std::vector<const Building*> queue;
  for (const auto& [slot, drawn] : game.SCENES.get<svcTown>().BUILDS) {
    const Building* building = game.CONFIG.buildings.at_slot(slot);
    // A construction whose time has come is left out, so the time shown below is above zero.
    if (building && building->is_running() && building->timeFlag > game.now()) queue.push_back(building);
  }
  // Fills up with null pointers or cuts off the surplus: with two places and one construction, the
  // second entry is null and its circle turns idle.
  queue.resize(places_.size());

  for (std::size_t index = 0; index < places_.size(); ++index) {
    Place& place = places_[index];
    const Building* building = queue[index];
    // Places follow the order of `BUILDS`, not the time left. When the first construction ends,
    // the second moves up to the first circle.
    place.slot = building ? building->slot : 0;
    place.idle->set_visible(!building);
    place.busy->set_visible(building != nullptr);
    if (building) place.time.show(building->timeFlag - game.now());
  }
}

}  // namespace brisolt
