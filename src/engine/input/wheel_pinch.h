#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Engine;

/// Lets a mouse zoom: turns of the wheel become two fingers that spread or close around the pointer.
///
/// They come down on the frontmost listening node that is large enough to be a view of something, never on a button,
/// and their touches end as cancelled, so that nothing takes them for a tap.
class WheelPinch {
 public:
  explicit WheelPinch(Engine& engine) : engine_(engine) {}

  /// Positive notches spread the fingers. Unless `forced`, nothing happens where a node swallows touches.
  void turn(Point pointer, double notches, bool forced);
  /// Moves the fingers on, and lifts them once the wheel has rested. To be called each frame.
  void advance();
  void end();

 private:
  struct Gesture {
    Point center;
    double reach = 0;  ///< From the centre to each finger.
    double goal = 0;
    Millis last_turn = 0;
  };

  Handle<> surface_at(Point pointer, bool forced) const;
  void begin(const Handle<>& surface, Point center);

  Engine& engine_;
  std::optional<Gesture> gesture_;
};

}  // namespace brisolt
