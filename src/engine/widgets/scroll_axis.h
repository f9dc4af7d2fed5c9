#pragma once

#include "engine/base/clock.h"

namespace brisolt {

/// The motion of scrolled content along one axis: dragging, momentum and the rubber band beyond either end.
/// Positions run from 0 at the start down to `end`; speeds are in units per millisecond.
class ScrollAxis {
 public:
  struct Options {
    bool enabled = false;
    double friction = 0;  ///< The share of its speed that the content keeps over 1/60 s.
    bool bounce = false;
  };

  ScrollAxis() = default;
  explicit ScrollAxis(const Options& options) : options_(options) {}

  double viewport() const { return viewport_; }
  double position() const { return position_; }
  double speed() const { return speed_; }
  double end() const { return end_; }
  /// The nearest position within the limits.
  double limited(double position) const;
  double overshoot() const { return position_ - limited(position_); }
  /// Whether a move of this sign leads further than the content reaches.
  bool presses_limit(double move) const;
  bool at_rest() const { return speed_ == 0 && overshoot() == 0; }

  void set_range(double viewport, double extent);
  void jump(double position);
  void drag(double move);
  void set_speed(double speed);
  void advance(Millis time);

 private:
  void fly();
  void spring_back();

  Options options_;
  double viewport_ = 0;
  double end_ = 0;
  double position_ = 0;
  double speed_ = 0;
};

}  // namespace brisolt
