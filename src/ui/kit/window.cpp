/*
 * Gives windows their shared ways out and their guarded controls. The veil, the frame's back
 * button and the close button all call back(), which asks may_leave() and only then runs the
 * virtual leave(). Controls made with press() or press_at_touch() look at order_click at the
 * moment of the touch, not when they are built, so a lock taken later still holds them.
 */
#include "ui/kit/window.h"

#include "core/game.h"
#include "engine/scene/group.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {

void Window::back() {
  if (may_leave()) leave();
}

Pane Window::open_dialog(const Dialog& dialog) {
  add_backdrop(dialog.veil, dialog.veil_leaves);
  return Pane::window(game, GR, dialog.size, dialog.shown_width);
}

Handle<Rect> Window::add_backdrop(double veil, bool leaves) {
  const auto backdrop = add_veil(game, GR, veil);
  // Any touch that ends on the veil leaves, however far the finger went.
  if (leaves) on_press(game, backdrop, {.action = [this] { back(); }, .pressed_alpha = 1, .slop = 1});
  return backdrop;
}

Handle<Group> Window::add_frame(svcDecorFr::Params frame) {
  frame.gr = GR;
  const auto drawn = game.svcDecorFr.show(frame);
  game.button.showBack(GR, [this] { back(); });
  return drawn;
}

Handle<Image> Window::add_close_button(const Pane& pane, Point position, const std::string& picture) {
  const auto button = picture.empty()
                          ? pane.close_button(position)
                          : pane.group->add_image(picture, {.x = position.x, .y = position.y, .name = "close"});
  on_press(game, button, {.action = [this] { back(); }});
  return button;
}

void Window::press(const Handle<>& node, Press how) const {
  // The caller's own condition is moved into the new one and asked only when the lock is free; an
  // empty one counts as true.
  how.enabled = [this, enabled = std::move(how.enabled)] { return order_click.free() && (!enabled || enabled()); };
  on_press(game, node, std::move(how));
}

void Window::press(const Handle<>& node, Action action) const { press(node, Press{.action = std::move(action)}); }

void Window::press_at_touch(const Handle<>& node, Action action, std::string sound) const {
  on_touch_down(node, [this, action = std::move(action), sound = std::move(sound)] {
    if (!order_click.free()) return;
    if (!sound.empty()) game.sound.play({.file = sound});
    call(action);
  });
}

}  // namespace brisolt
