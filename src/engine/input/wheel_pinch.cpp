/*
 * Turns wheel notches into a two-finger gesture that is fed to the input. The first turn picks a
 * surface and brings both fingers down, later turns only shift the goal, and each frame moves the
 * fingers part of the way there. While `gesture_` is set, the surface and centre stay fixed, even
 * if the pointer has moved on.
 */
#include "engine/input/wheel_pinch.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/touch_state.h"
#include "engine/scene/node.h"

namespace brisolt {

namespace {

/// Far from the numbers of real fingers.
constexpr int left_finger = 1000, right_finger = 1001;
constexpr double first_reach = 200, least_reach = 20, most_reach = 2000;
constexpr double spread_per_notch = 1.12;
constexpr double share_of_way_per_frame = 0.3;
constexpr Millis resting_time = 250;
constexpr double least_share_of_screen = 0.2;

}  // namespace

void WheelPinch::turn(Point pointer, double notches, bool forced) {
  if (!gesture_) {
    const Handle<> surface = surface_at(pointer, forced);
    if (!surface) return;
    begin(surface, pointer);
  }
  // Notches multiply, so opposite turns cancel: from 200, one notch gives 224 and one back gives
  // 200 again. The lower limit keeps the fingers from meeting.
  gesture_->goal = std::clamp(gesture_->goal * std::pow(spread_per_notch, notches), least_reach, most_reach);
  gesture_->last_turn = engine_.clock.steady();
}

Handle<> WheelPinch::surface_at(Point pointer, bool forced) const {
  const std::vector<Handle<>> receivers = engine_.input.receivers_at(pointer);
  if (receivers.empty() || (!forced && receivers.back()->touch_state()->swallows)) return {};
  const Size screen = engine_.settings.content;
  const auto large = std::ranges::find_if(receivers, [&](const Handle<>& node) {
    const Bounds box = node->screen_bounds();
    return node->touch_state()->on_touch &&
           box.width() * box.height() >= screen.width * screen.height * least_share_of_screen;
  });
  return large != receivers.end() ? *large : Handle<>();
}

void WheelPinch::begin(const Handle<>& surface, Point center) {
  gesture_ = Gesture{.center = center, .reach = first_reach, .goal = first_reach};
  engine_.input.begin_on(surface, left_finger, center - Point{first_reach, 0});
  engine_.input.begin_on(surface, right_finger, center + Point{first_reach, 0});
}

void WheelPinch::advance() {
  if (!gesture_) return;
  // Closes a fixed share of the gap each frame: from 200 towards 224, the reach becomes 207.2,
  // then 212.24.
  gesture_->reach += (gesture_->goal - gesture_->reach) * share_of_way_per_frame;
  engine_.input.touch(TouchPhase::moved, left_finger, gesture_->center - Point{gesture_->reach, 0});
  engine_.input.touch(TouchPhase::moved, right_finger, gesture_->center + Point{gesture_->reach, 0});
  if (engine_.clock.steady() - gesture_->last_turn >= resting_time) end();
}

void WheelPinch::end() {
  // Emptied before the withdrawals, so a nested call from a cancelled touch finds nothing to end.
  if (!std::exchange(gesture_, std::nullopt)) return;
  engine_.input.withdraw(left_finger);
  engine_.input.withdraw(right_finger);
}

}  // namespace brisolt
