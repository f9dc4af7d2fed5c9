/*
 * Shows the time left of one building's work and ticks once a second until it is over. setProgress
 * drives it all: it updates the bar, exchanges the boost button when finishing becomes free, and
 * at the end stops the ticking and calls back. The timer works from its own copy of the record, so
 * changed work needs a new timer.
 */
#include "town/view/work_timer.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/view/svc_town.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/time_plate.h"

namespace brisolt {
namespace {

constexpr double height_share = 0.03;  ///< Of `_H`.
constexpr double width_in_heights = 3;
// With this many seconds left or fewer, is_order_boost turns false.
constexpr Seconds too_late_to_boost = 2;

}  // namespace

WorkTimer::WorkTimer(Game& owner, Building building, Progress progress, const Handle<Group>& parent, Point position,
                     Action on_end)
    : Component(owner),
      building_(std::move(building)),
      on_end_(std::move(on_end)),
      progress_(progress),
      group_(parent->add_group({.x = position.x, .y = position.y})) {
  draw_bar();
  // A workshop's production shows the bar alone. The gear is drawn before the button, which takes
  // its x from it.
  if (building_.is_running() || !is_workshop(building_.name)) {
    draw_gear();
    create_button_boost();
  }
  // The ticking is set up before the first setProgress, which cancels it if the work is already
  // over. on_end can therefore run inside the constructor.
  time_control = scope.every(1000, [this] { setProgress(); });
  setProgress();
}

// With an _H of 1000 the plate is 90 by 30 and the bar 87 by 27.
void WorkTimer::draw_bar() {
  const double height = _H * height_share;
  const double width = height * width_in_heights;
  const double margin = height * 0.1;
  const bool builds = building_.is_running();
  // The game's time plate in the frame's place; the bar's colour tells a construction from a production.
  bar_ = TimePlate(group_, {.size = {width, height},
                            .bar = {width - margin, height - margin},
                            .picture = builds ? "town/timer/bg_timer_build.png" : "town/timer/bg_timer_production.png",
                            .font_size = _H * 0.019});
}

void WorkTimer::draw_gear() {
  const double height = _H * height_share;
  gear = group_->add_image("town/timer/gear_production.png", {.x = height * width_in_heights * 0.82,
                                                              .width = height * 2.5,
                                                              .height = height * 2.5,
                                                              .name = fmt::format("gear_{}", building_.slot)});
  gear->tween({.time = 8000, .rotation = 360, .steps_per_second = life_steps_per_second, .passes = endless});
}

// Also called from setProgress, so an earlier button is removed first.
void WorkTimer::create_button_boost() {
  const Placement place{.x = gear->x(), .scale = _H * 0.00045, .name = fmt::format("boost_{}", building_.slot)};
  // These may outlive the timer, which a boost replaces.
  Press press{.action = [&town = game.libTOWN, slot = building_.slot] { town.boost_build(slot); },
              .enabled = [&town = game.SCENES.get<svcTown>()] { return town.order_click.free(); },
              .pressed_alpha = 1};

  boost->remove();
  // Remembers which face is drawn, so that setProgress does not draw the free one again every
  // second.
  looks_free_ = can_finish_for_free(building_, game.now());
  if (looks_free_) {
    boost = game.libANIMATION.play(group_, game.right_to_left() ? "arab_force_free" : "force_free", place);
  } else {
    const auto face = group_->add_image("town/buttons/btn_force.png", place);
    press.on_look = [face](bool pressed) {
      face->set_picture(pressed ? "town/buttons/btn_force_down.png" : "town/buttons/btn_force.png");
    };
    boost = face;
  }
  on_press(game, boost, std::move(press));
}

// The bar shows what the tick before has found.
void WorkTimer::setProgress() {
  bar_.show(progress_.left(), progress_.share_done());
  progress_ = progress_of(building_, progress_.total, game.now());
  is_order_boost = progress_.left() > too_late_to_boost;
  if (building_.is_running() && !looks_free_ && progress_.left() < free_finish_time) create_button_boost();
  // The ticking stops before the callback, so the end is reported once. The call comes last
  // because it leads to the building being redrawn, and this timer replaced.
  if (progress_.left() > 0) return;
  time_control.cancel();
  call(on_end_);
}

}  // namespace brisolt
