#pragma once

#include <functional>
#include <string>

#include "engine/scene/group.h"

namespace brisolt {

/// A knob that is dragged along a line, from 0 to 100. It draws no track.
class Slider : public Group {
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
};

}  // namespace brisolt
