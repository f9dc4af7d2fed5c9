#pragma once

#include <optional>
#include <string>

#include "core/screen.h"
#include "ui/kit/pane.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_decor_fr.h"

namespace brisolt {

/// The base of every window. Whatever lies behind it is veiled or framed; the veil, the close button, the back button
/// and the back key all leave it the same way; and its controls obey the locks that another module, the tutorial,
/// holds while it drives the window.
class Window : public Screen {
 public:
  using Screen::Screen;

  /// While held, the window's controls ignore touches, and nothing closes it but the window itself.
  InputLock order_click{session()};
  /// While held, the window can be used but not left.
  InputLock order_exit{session()};

  /// The back key's way out, which is that of every control that leaves.
  void back() final;

  // For the window and the pieces that draw it.

  /// A window in the middle of the screen, over a veil.
  struct Dialog {
    Size size;                          ///< In the pixels of a screen of 1080 by 1920.
    std::optional<double> shown_width;  ///< In place of the screen's height as the measure.
    double veil = 0.5;                  ///< How dark the veil is.
    bool veil_leaves = true;            ///< Whether a touch that ends on the veil leaves the window.
  };
  Pane open_dialog(const Dialog& dialog);
  /// The veil alone, for a window laid out in the screen's own measures.
  Handle<Rect> add_backdrop(double veil = 0.5, bool leaves = true);
  /// The frame of a full-screen window over what is drawn so far, with the back button on top of it.
  Handle<Group> add_frame(svcDecorFr::Params frame);

  /// The close button of a dialog, at that place of its pane: the round one unless another picture is given.
  Handle<Image> add_close_button(const Pane& pane, Point position, const std::string& picture = {});
  /// A control of this window, which does nothing while `order_click` is held.
  void press(const Handle<>& node, Press how) const;
  void press(const Handle<>& node, Action action) const;
  /// A control of this window that acts as soon as a finger comes down on it, with that sound (empty for none), and
  /// does nothing while `order_click` is held.
  void press_at_touch(const Handle<>& node, Action action, std::string sound = "ui/click.mp3") const;

  /// Whether a touch or a key may leave the window now.
  bool may_leave() const { return order_click.free() && order_exit.free(); }

 protected:
  /// What leaving does. Most windows just close.
  virtual void leave() { close(); }
};

}  // namespace brisolt
