// The part of `Node` that answers to fingers.

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/touch_state.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace brisolt {
namespace {

// Creates the state on first use. A node that was never given any touch setting keeps a null
// `touch_`, so readers have to check it first.
TouchState& made(std::shared_ptr<TouchState>& state) {
  if (!state) state = std::make_shared<TouchState>();
  return *state;
}

}  // namespace

void Node::on_touch(TouchListener listener) { made(touch_).on_touch = std::move(listener); }

void Node::on_tap(TapListener listener) { made(touch_).on_tap = std::move(listener); }

void Node::swallow_touches() { made(touch_).swallows = true; }

void Node::set_hit_testable(bool hit_testable) { made(touch_).hit_testable = hit_testable; }

void Node::set_keeps_drag(bool keeps_drag) { made(touch_).keeps_drag = keeps_drag; }

void Node::make_roomy() { made(touch_).roomy = true; }

// Widens a roomy node's box about its centre, each axis on its own: with a fingertip of 40, a side
// from 100 to 130 becomes 95 to 135, while one of 40 or more stays. Off the stage there is no
// fingertip to measure by, so the plain box is returned.
Bounds Node::touch_bounds() const {
  Bounds box = screen_bounds();
  if (!touch_ || !touch_->roomy || !stage_) return box;
  const double least = stage_->fingertip();
  const auto grow = [least](double& low, double& high) {
    const double short_by = least - (high - low);
    if (short_by <= 0) return;
    low -= short_by / 2;
    high += short_by / 2;
  };
  grow(box.left, box.right);
  grow(box.top, box.bottom);
  return box;
}

void Node::take_focus(std::optional<int> finger) {
  if (stage()) stage()->engine().input.give_focus(Handle<>(*this), finger);
}

void Node::release_focus(std::optional<int> finger) {
  if (stage()) stage()->engine().input.drop_focus(*this, finger);
}

// False for a node that is off the stage.
bool Node::has_focus(int finger) const { return stage() && stage()->engine().input.holder(finger).get() == this; }

}  // namespace brisolt
