#pragma once

#include <string>

#include "engine/scene/group.h"

namespace brisolt {

/// One row of the go-to dialog: a number from 1 up, with a minus and a plus button that repeat while they are held.
class CoordinateStepper final : public Group {
 public:
  struct Options {
    std::string axis;  ///< Its caption, and the first part of its buttons' names: "X_plus".
    int value = 1;
    int last = 1;
  };

  CoordinateStepper() = default;
  CoordinateStepper(Stage& stage, Options options);

  int value() const { return options_.value; }

 private:
  Handle<Image> add_button(const std::string& kind, int step, double x);
  void press(const Touch& touch, int step);
  void stop_repeating();
  void apply(int step);

  Options options_;
  Handle<Text> text_;
  Handle<Image> minus_;
  Handle<Image> plus_;
  Timer hold_delay_;
  Timer repeat_;
};

}  // namespace brisolt
