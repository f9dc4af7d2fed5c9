#pragma once

#include <optional>

#include "engine/input/control.h"

namespace brisolt {

/// A control that holds one finger, looks pressed while the finger is on it, and acts when it lifts there.
class Pressable : public Control {
 public:
  /// A disabled one still consumes touches.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

 protected:
  Pressable() = default;
  explicit Pressable(Stage& stage);

  bool looks_pressed() const { return looks_pressed_; }

 private:
  virtual void update_look() {}
  virtual void pressed() {}
  virtual void released() {}

  void handle_touch(const Touch& touch) final;
  void look_pressed(bool pressed);

  std::optional<int> finger_;
  bool looks_pressed_ = false;
  bool enabled_ = true;
};

}  // namespace brisolt
