#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/signal.h"
#include "engine/input/events.h"

namespace brisolt {

class Control;
class Stage;

/// Carries fingers and keys to the nodes. The window feeds it, and so does a test.
///
/// An event goes to the node that holds its finger's focus, or else to whatever is under the finger at that moment.
class Input {
 public:
  explicit Input(Stage& stage);
  ~Input();

  void touch(TouchPhase phase, int finger, Point position);
  /// Brings a finger down that the node holds from the start, whatever lies over it.
  void begin_on(const Handle<>& node, int finger, Point position);
  /// Lifts a finger so that nothing acts on it: its holder gets a cancelled touch marked `taken_over`.
  void withdraw(int finger);
  /// Scrolls the topmost scroll view under the position; false when there is none. Positive notches move towards the
  /// start of a list.
  bool wheel(Point position, double notches);
  void key(const KeyEvent& event);
  /// Goes to the text field that has the keyboard.
  void type(std::string_view text);

  /// Frees every finger from the node that holds it, which gets a cancelled touch marked `taken_over`.
  void release_focus();
  /// Takes the keyboard from the text field that has it.
  void release_keyboard();
  /// Whether a text field or an alert has the keyboard.
  bool keyboard_taken() const { return static_cast<bool>(keyboard_); }

  /// The nodes that a touch at this place would be offered to, in order, up to the first that is sure to consume it.
  std::vector<Handle<>> receivers_at(Point position) const;
  /// The controls and the nodes with a listener that are not hidden, front to back. Others may lie over them.
  std::vector<Handle<>> listening_nodes() const;

  /// The keys that no text field or alert has used.
  Signal<const KeyEvent&> on_key;
  /// The touches that no node has consumed.
  Signal<const Touch&> on_touch;

 private:
  friend class Control;
  friend class Node;

  struct Finger {
    Point start;
    Point position;
    Handle<> focus;
    std::vector<Handle<Control>> enclosing;  ///< Around the node that it came down on, innermost first.
    bool may_tap = true;
  };

  struct PastTap {
    Point position;
    Millis time = 0;
    int count = 0;
  };

  void dispatch(const Touch& touch);
  bool intercept(const Touch& touch);
  bool deliver(const Handle<>& node, Touch touch);
  void lift(const Touch& touch);
  int count_tap(Point position);

  Handle<> holder(int finger) const;
  void give_focus(const Handle<>& node, std::optional<int> finger);
  void drop_focus(const Node& node, std::optional<int> finger);
  void report_loss(const Handle<>& node, int finger);
  void give_keyboard(const Handle<Control>& control);

  Stage& stage_;
  std::map<int, Finger> fingers_;  ///< Those that are down.
  Handle<> focus_of_all_;
  Handle<> receiver_;  ///< The node whose listener is running.
  Handle<Control> keyboard_;
  std::optional<PastTap> last_tap_;
};

}  // namespace brisolt
