#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/input/events.h"

namespace brisolt {

class Stage;

/// Carries fingers and keys to the nodes. The window feeds it, and so does a test.
class Input {
 public:
  explicit Input(Stage& stage);
  ~Input();

  void touch(TouchPhase phase, int finger, Point position);
  /// Scrolls the topmost scroll view under the position. Positive notches move towards the start of a list.
  void wheel(Point position, double notches);
  void key(const KeyEvent& event);
  /// Goes to the text field that has the keyboard.
  void type(std::string_view text);

  /// Frees every finger from the node that holds it.
  void release_focus();
  /// Takes the keyboard from the text field that has it.
  void release_keyboard();

  /// The keys that no text field or alert has used.
  Signal<const KeyEvent&> on_key;
  /// The touches that no node has consumed.
  Signal<const Touch&> on_touch;
};

}  // namespace brisolt
