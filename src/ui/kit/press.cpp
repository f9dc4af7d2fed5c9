/*
 * Turns raw touches into button behaviour. `on_press` gives the node a tracker that follows one
 * finger from its coming down to its lifting, straying or being taken over, and keeps focus,
 * dimming and sound in step with it. The simpler handlers keep no state and just answer to a
 * phase. All of them return true for each touch, even one they ignore, so that it counts as
 * consumed.
 */
#include "ui/kit/press.h"

#include <optional>

#include "core/game.h"
#include "engine/scene/node.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// Holds the state of one press: `finger_` is set exactly while the node is pressed, and
// `resting_alpha_` means something only then.
class PressTracker {
 public:
  PressTracker(Game& game, Handle<> node, Press press)
      : game_(game), node_(std::move(node)), press_(std::move(press)) {}

  void touch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) return begin(touch.finger);
    // Once let go, `finger_` is empty and equals no finger, so a finger that strayed cannot press
    // again by coming back.
    if (touch.finger != finger_) return;

    // On a height of 1920 the default slop of 0.05 allows 96 on each axis.
    const double slop = press_.slop * game_.metrics._H;
    const bool strayed = std::abs(touch.travel().x) > slop || std::abs(touch.travel().y) > slop;
    if (!touch.is_over() && !strayed) return;

    // Letting go comes first, so the action finds the node unpressed and at its resting alpha.
    // `enabled` is asked again, as the answer may have changed since the touch began.
    let_go();
    if (!strayed && !touch.taken_over && enabled()) call(press_.action);
  }

 private:
  bool enabled() const { return !press_.enabled || press_.enabled(); }

  void begin(int finger) {
    // A finger that was freed from outside never reports its end.
    if (finger_ && (finger_ == finger || !node_->has_focus(*finger_))) let_go();
    // A second finger is ignored while the first still holds the node.
    if (finger_ || !enabled()) return;

    finger_ = finger;
    node_->take_focus(finger);
    // The alpha is read at each press, not once: a node at 0.8 dims to 0.4 and returns to 0.8.
    resting_alpha_ = node_->alpha();
    node_->set_alpha(resting_alpha_ * press_.pressed_alpha);
    call(press_.on_look, true);
    game_.sound.play({.file = press_.sound});
  }

  void let_go() {
    node_->release_focus(finger_);
    finger_.reset();
    // Without dimming the alpha is left alone, so a change made during the press survives.
    if (press_.pressed_alpha != 1) node_->set_alpha(resting_alpha_);
    call(press_.on_look, false);
  }

  Game& game_;
  Handle<> node_;
  Press press_;
  std::optional<int> finger_;
  double resting_alpha_ = 1;
};

void on_phase(const Handle<>& node, TouchPhase phase, Action action) {
  node->make_roomy();
  node->swallow_touches();
  node->on_touch([phase, action = std::move(action)](const Touch& touch) {
    if (touch.phase == phase) call(action);
    return true;
  });
}

}  // namespace

void on_press(Game& game, const Handle<>& node, Press press) {
  node->make_roomy();
  node->on_tap([](const Tap&) { return true; });
  // The tracker is shared so that its state lasts from one touch event to the next, for as long as
  // the handler is kept.
  node->on_touch([tracker = std::make_shared<PressTracker>(game, node, std::move(press))](const Touch& touch) {
    tracker->touch(touch);
    return true;
  });
}

void on_press(Game& game, const Handle<>& node, Action action) {
  on_press(game, node, Press{.action = std::move(action)});
}

void on_touch_down(const Handle<>& node, Action action) { on_phase(node, TouchPhase::began, std::move(action)); }

void on_touch_up(const Handle<>& node, Action action) { on_phase(node, TouchPhase::ended, std::move(action)); }

void on_touch_up_clicking(Game& game, const Handle<>& node, Action action, std::function<bool()> enabled) {
  node->make_roomy();
  node->swallow_touches();
  node->on_touch([&game, action = std::move(action), enabled = std::move(enabled)](const Touch& touch) {
    // Asked at every phase: a node disabled between touch and lift clicks but does not act.
    if (enabled && !enabled()) return true;
    if (touch.phase == TouchPhase::began) game.sound.click();
    if (touch.phase == TouchPhase::ended) call(action);
    return true;
  });
}

}  // namespace brisolt
