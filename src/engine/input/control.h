#pragma once

#include <string_view>

#include "engine/scene/group.h"

namespace brisolt {

class Engine;

/// A group that handles input itself. It consumes every touch and tap on it, after any listener has had its turn.
class Control : public Group {
 public:
  Control() = default;

 protected:
  explicit Control(Stage& stage);

  /// Only while the control is on the stage.
  Engine& engine() const;

  /// Sends keys and typed text here, until another control takes the keyboard or this one goes.
  void take_keyboard();
  bool has_keyboard() const;

 private:
  friend class Input;

  virtual void handle_touch(const Touch&) {}
  /// Asked before each event of a finger that came down on something inside this control. True takes the finger over.
  virtual bool intercepts(const Touch&) const { return false; }
  /// These two return whether they had a use for the event.
  virtual bool handle_wheel(double /*notches*/) { return false; }
  virtual bool handle_key(const KeyEvent&) { return false; }
  virtual void handle_text(std::string_view) {}
  virtual void keyboard_changed(bool /*has_keyboard*/) {}
};

}  // namespace brisolt
