/*
 * Turns raw finger, wheel and key events into calls on nodes. `touch` keeps an entry for a finger
 * from its began to its lift; `dispatch` sends an event to the finger's holder if there is one, or
 * else front to back through the nodes under it, and `on_touch` gets what nobody consumed. A
 * finger's own focus goes before `focus_of_all_`. Listeners may move the focus or remove nodes
 * while they run, so state is copied before a call and handles are tested again after it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/input/control.h"
#include "engine/input/hit_test.h"
#include "engine/input/touch_state.h"
#include "engine/scene/stage.h"

namespace brisolt {
namespace {

constexpr Millis double_tap_time = 350;
constexpr double double_tap_reach = 3 * touch_slop;

/// A copy, since a listener may replace itself while it runs.
TouchState touch_state_of(const Handle<>& node) {
  return node && node->touch_state() ? *node->touch_state() : TouchState{};
}

// Runs from the nearest control outwards, without the node itself, so that `intercept` finds the
// innermost willing one first.
std::vector<Handle<Control>> controls_around(const Handle<>& node) {
  std::vector<Handle<Control>> controls;
  for (auto group = node->parent(); group; group = group->parent()) {
    if (auto control = group.as<Control>()) controls.push_back(std::move(control));
  }
  return controls;
}

}  // namespace

Input::Input(Stage& stage) : stage_(stage) {}

Input::~Input() = default;

void Input::touch(TouchPhase phase, int finger, Point position) {
  if (phase == TouchPhase::began) {
    report_loss(holder(finger), finger);  // Its last lift never reached us.
    fingers_[finger] = {.start = position};
  }
  const auto found = fingers_.find(finger);
  // A finger that never came down here, or was withdrawn, is ignored until its next began.
  if (found == fingers_.end()) return;
  found->second.position = position;
  // Once lost, the tap does not return even if the finger does: 25 units away is enough, 24 is
  // not.
  if (distance(position, found->second.start) > touch_slop) found->second.may_tap = false;

  const Touch touch{.phase = phase, .finger = finger, .position = position, .start = found->second.start};
  if (touch.is_over()) return lift(touch);
  dispatch(touch);
}

// A live node holds the finger without a hit test. No enclosing controls are noted, so none can
// take the finger over.
void Input::begin_on(const Handle<>& node, int finger, Point position) {
  fingers_[finger] = {.start = position, .position = position, .focus = node};
  dispatch({.phase = TouchPhase::began, .finger = finger, .position = position, .start = position});
}

void Input::withdraw(int finger) {
  // The loss is reported first, since the report reads the finger's entry.
  report_loss(holder(finger), finger);
  fingers_.erase(finger);
}

void Input::dispatch(const Touch& touch) {
  if (touch.phase == TouchPhase::moved && intercept(touch)) return;

  const bool began = touch.phase == TouchPhase::began;
  if (const Handle<> node = holder(touch.finger)) {
    deliver(node, touch);
    return;
  }
  for (const Handle<>& node : receivers_at(touch.position)) {
    // Set anew for each receiver, so that the finger ends up with the controls around the one that
    // consumed it.
    if (began) fingers_[touch.finger].enclosing = controls_around(node);
    if (began && intercept(touch)) return;
    const bool consumed = deliver(node, touch) || holder(touch.finger);
    // The node went away while it handled the touch, so the lift must not tap what lay behind it.
    if (consumed && began && !node) fingers_[touch.finger].may_tap = false;
    if (consumed) return;
  }
  on_touch.emit(touch);
}

bool Input::intercept(const Touch& touch) {
  const Handle<> held_by = holder(touch.finger);
  if (touch_state_of(held_by).keeps_drag) return false;

  Finger& finger = fingers_[touch.finger];
  const auto taker = std::ranges::find_if(
      finger.enclosing, [&](const Handle<Control>& control) { return control && control->intercepts(touch); });
  if (taker == finger.enclosing.end()) return false;

  // Copied, and the focus moved, before the loss is reported: the loser's listener may change the
  // fingers.
  const Handle<Control> control = *taker;
  finger.may_tap = false;
  if (held_by == focus_of_all_) focus_of_all_ = {};
  finger.focus = control;
  if (held_by != control) report_loss(held_by, touch.finger);
  deliver(control, touch);
  return true;
}

bool Input::deliver(const Handle<>& node, Touch touch) {
  if (!node) return false;
  touch.target = node;
  const TouchState state = touch_state_of(node);

  // The previous receiver is put back afterwards, since a listener can cause another delivery
  // inside its own.
  const Handle<> outer = std::exchange(receiver_, node);
  const bool consumed = state.on_touch && state.on_touch(touch);
  if (const auto control = node.as<Control>(); control && !consumed) control->handle_touch(touch);
  receiver_ = outer;
  return consumed || state.swallows;
}

// The tap's way is laid before the touch ends, so that it never falls through a window which that touch closes.
void Input::lift(const Touch& touch) {
  const bool taps = touch.phase == TouchPhase::ended && fingers_[touch.finger].may_tap;
  std::vector<Handle<>> way = taps ? receivers_at(touch.position) : std::vector<Handle<>>();
  std::erase_if(way, [](const Handle<>& node) { return !node->touch_state()->on_tap; });
  dispatch(touch);
  fingers_.erase(touch.finger);
  if (!taps) return;

  const int count = count_tap(touch.position);
  for (const Handle<>& node : way) {
    const TapListener listener = touch_state_of(node).on_tap;
    // A listener gone since the way was laid ends the tap there; nothing further back gets it.
    if (!listener || listener({.position = touch.position, .count = count, .target = node})) return;
  }
}

int Input::count_tap(Point position) {
  const Millis now = stage_.engine().clock.steady();
  // Measured from the previous tap, not the first: taps at 0, 300 and 600 ms on one spot count 1,
  // 2 and 3. The reach is 3 * 24 = 72 units.
  const bool follows = last_tap_ && now - last_tap_->time <= double_tap_time &&
                       distance(position, last_tap_->position) <= double_tap_reach;
  last_tap_ = PastTap{position, now, follows ? last_tap_->count + 1 : 1};
  return last_tap_->count;
}

// Every control swallows, so only the last receiver can be one. It hides what is behind it, not what is around it.
bool Input::wheel(Point position, double notches) {
  const std::vector<Handle<>> receivers = receivers_at(position);
  if (receivers.empty()) return false;
  for (Handle<> node = receivers.back(); node; node = node->parent()) {
    if (const auto control = node.as<Control>(); control && control->handle_wheel(notches)) return true;
  }
  return false;
}

void Input::key(const KeyEvent& event) {
  if (!keyboard_ || !keyboard_->handle_key(event)) on_key.emit(event);
}

void Input::type(std::string_view text) { keyboard_->handle_text(text); }

void Input::release_keyboard() { give_keyboard({}); }

void Input::give_keyboard(const Handle<Control>& control) {
  if (keyboard_ == control) return;
  std::exchange(keyboard_, control)->keyboard_changed(false);
  if (keyboard_ == control) control->keyboard_changed(true);
}

std::vector<Handle<>> Input::receivers_at(Point position) const { return hit_test::receivers_at(stage_, position); }

std::vector<Handle<>> Input::listening_nodes() const { return hit_test::listening_nodes(stage_); }

Handle<> Input::holder(int finger) const {
  const auto found = fingers_.find(finger);
  return found != fingers_.end() && found->second.focus ? found->second.focus : focus_of_all_;
}

void Input::give_focus(const Handle<>& node, std::optional<int> finger) {
  std::map<int, Handle<>> losers;
  for (auto& [id, state] : fingers_) {
    if (finger && id != *finger) continue;
    // `holder` must still see the old `focus_of_all_` here. If A holds finger 1 and B holds all
    // the rest, giving everything to C cancels A for finger 1 and B for finger 2.
    if (holder(id) != node) losers[id] = holder(id);
    state.focus = finger ? node : Handle<>();
  }
  if (!finger) focus_of_all_ = node;
  // Told last, when the new focus is in place, as a listener may move it again.
  for (const auto& [id, loser] : losers) report_loss(loser, id);
}

void Input::release_focus() { give_focus({}, std::nullopt); }

// Sends no cancelled event, unlike `give_focus`.
void Input::drop_focus(const Node& node, std::optional<int> finger) {
  for (auto& [id, state] : fingers_) {
    if (state.focus.get() == &node && (!finger || id == *finger)) state.focus = {};
  }
  if (focus_of_all_.get() == &node) focus_of_all_ = {};
}

// A node that gives its finger away from its own listener knows of it already.
void Input::report_loss(const Handle<>& node, int finger) {
  const auto found = fingers_.find(finger);
  // A finger's first began comes here without an entry, and must not cancel the node that holds
  // all fingers.
  if (found == fingers_.end() || node == receiver_) return;
  deliver(node, {.phase = TouchPhase::cancelled,
                 .finger = finger,
                 .position = found->second.position,
                 .start = found->second.start,
                 .taken_over = true});
}

}  // namespace brisolt
