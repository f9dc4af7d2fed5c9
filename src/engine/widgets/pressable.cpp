/*
 * Follows one finger at a time and turns its touches into the pressed look and the calls of
 * pressed() and released(). A touch that is cancelled, or ends elsewhere, only drops the look.
 */
#include "engine/widgets/pressable.h"

namespace brisolt {

Pressable::Pressable(Stage& stage) : Control(stage) {
  set_anchor_children(true);
  make_roomy();
}

void Pressable::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) return;
  // Without its finger, the rest of a running touch is ignored, so disabling in mid-press prevents
  // released().
  finger_.reset();
  look_pressed(false);
}

void Pressable::handle_touch(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    if (!enabled_ || (finger_ && has_focus(*finger_))) return;
    finger_ = touch.finger;
    take_focus(touch.finger);
    look_pressed(true);
    pressed();
    return;
  }
  if (finger_ != touch.finger) return;

  const bool on_it = touch_bounds().contains(touch.position);
  look_pressed(on_it && !touch.is_over());
  if (touch.is_over()) finger_.reset();
  if (touch.phase == TouchPhase::ended && on_it) released();
}

void Pressable::look_pressed(bool pressed) {
  if (std::exchange(looks_pressed_, pressed) != pressed) update_look();
}

}  // namespace brisolt
