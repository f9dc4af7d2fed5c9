#pragma once

#include <functional>
#include <string>

#include "engine/input/control.h"

namespace brisolt {

/// A knob that is dragged along a line, from 0 to 100. It draws no track, and is anchored like a picture.
class Slider : public Control {
 public:
  struct Options {
    double width = 200;
    std::string knob_picture;
    Size knob_size{40, 40};
    int value = 50;
    std::function<void(int value, TouchPhase phase)> on_change;
  };

  Slider();
  Slider(Stage& stage, Options options);

  int value() const;
  /// Does not call the listener.
  void set_value(int value);

 private:
  void handle_touch(const Touch& touch) override;

  Options options_;
  Handle<Image> knob_;
  double grip_offset_ = 0;  ///< From the knob's centre to the finger.
};

}  // namespace brisolt
