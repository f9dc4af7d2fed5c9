/*
 * Translates the touches on a surface into camera jumps. `begin` records a grip, the map point to
 * be held and the zoom at that moment, and `move` works out each shot afresh from that grip, so
 * rounding or clamping in one move does not carry over into the next. A second finger replaces the
 * grip with one for the pinch, and `end` drops all fingers, so those still down are ignored.
 */
#include "world/view/map_gesture.h"

#include "core/helpers/lines.h"
#include "engine/scene/node.h"

namespace brisolt {

MapGesture::MapGesture(Camera& camera, Setup setup) : camera_(camera), setup_(std::move(setup)) {
  // Consuming, not swallowing: the mouse wheel pinches only what does not swallow.
  setup_.surface->on_tap([](const Tap&) { return true; });
  // The handler keeps `this`, so the gesture must stay in place for as long as the surface passes
  // touches on.
  setup_.surface->on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

void MapGesture::touch(const Touch& touch) {
  // A gesture whose focus was freed from outside never hears of its end.
  if (touch.phase == TouchPhase::began && !setup_.surface->has_focus(first_finger_)) fingers_.clear();

  if (touch.phase == TouchPhase::began) {
    // `enabled` is asked only when a finger comes down. A refused finger is never recorded, so its
    // later moves and its lifting are ignored too.
    if (!setup_.enabled || setup_.enabled()) begin(touch);
  } else if (fingers_.contains(touch.finger)) {
    touch.is_over() ? end(touch) : move(touch);
  }
}

void MapGesture::begin(const Touch& touch) {
  // The glide must stop before the grip is taken, because `zoom` gives the glide's final value
  // while it runs.
  camera_.stop();
  call(setup_.on_finger, touch.position);
  setup_.surface->take_focus();

  is_multi_ = !fingers_.empty();
  if (!is_multi_) {
    first_finger_ = touch.finger;
    grip_ = camera_.shot_at(touch.position);
    pinch_.reset();
    // From the third finger on, a finger is only recorded and leaves the pinch alone, but lifting
    // it still ends the gesture.
    is_zoom_ = false;
  } else if (!pinch_) {
    begin_pinch(touch);
  }
  fingers_[touch.finger] = touch.position;
}

void MapGesture::begin_pinch(const Touch& touch) {
  const auto [span, middle] = get_line_pos(fingers_[first_finger_], touch.position);
  // Two fingers on one spot would give a span of 0 to divide by later, so the drag simply goes on.
  if (span <= 0) return;
  pinch_ = Pinch{touch.finger, span};
  grip_ = camera_.shot_at(middle);
}

void MapGesture::move(const Touch& touch) {
  fingers_[touch.finger] = touch.position;
  Camera::Shot shot = grip_;
  if (pinch_) {
    const double span = distance(fingers_[first_finger_], fingers_[pinch_->other_finger]);
    if (span <= 0) return;
    // With a grip zoom of 1, fingers that go from 100 to 150 apart ask for 1.5, which is then held
    // to the range. `on_screen` stays at the first midpoint, so a pinch zooms without dragging.
    shot.zoom = camera_.range().held(grip_.zoom * span / pinch_->span);
    is_zoom_ = true;
  } else {
    shot.on_screen = fingers_[first_finger_];
  }
  camera_.jump(shot);
  call(setup_.on_move);
}

void MapGesture::end(const Touch& touch) {
  fingers_.clear();
  setup_.surface->release_focus();

  const auto [dx, dy] = touch.travel();
  // Both axes must stay strictly below the slop: with a slop of 10, a travel of (9, -9) is a tap
  // and (10, 0) is not.
  const bool taps = !is_multi_ && !touch.taken_over && std::max(std::abs(dx), std::abs(dy)) < setup_.tap_slop;
  call(setup_.on_end, Ending{.zoomed = is_zoom_, .tap = taps ? std::optional(touch.position) : std::nullopt});
}

}  // namespace brisolt
