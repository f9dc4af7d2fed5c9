#pragma once

#include "engine/input/events.h"

namespace brisolt {

/// How a node answers to fingers. Most nodes never have one.
struct TouchState {
  TouchListener on_touch;
  TapListener on_tap;
  bool swallows = false;
  bool hit_testable = false;
  bool keeps_drag = false;
  bool roomy = false;  ///< Reached through an area at least a fingertip wide and high.

  bool listens() const { return on_touch || on_tap || swallows; }
};

}  // namespace brisolt
