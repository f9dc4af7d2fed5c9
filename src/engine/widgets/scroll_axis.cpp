#include "engine/widgets/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace brisolt {
namespace {

constexpr double frame_time = 1000.0 / 60;
constexpr double top_speed = 12;
constexpr double resting_speed = 0.02;
constexpr double resting_overshoot = 0.5;
constexpr double band_give = 0.55;          ///< The share of the finger's way that the content follows at first.
constexpr double spring_frequency = 0.016;  ///< Per millisecond. The content is back in about 0.4 s.

/// How far the content follows a finger that has pulled beyond the end: ever less, and never by a whole viewport.
double stretch(double pull, double viewport) {
  return pull * band_give * viewport / (viewport + band_give * std::abs(pull));
}

/// The inverse of `stretch`.
double pull_for(double overshoot, double viewport) {
  return overshoot * viewport / (band_give * std::max(viewport - std::abs(overshoot), 1.0));
}

}  // namespace

double ScrollAxis::limited(double position) const { return std::clamp(position, end_, 0.0); }

bool ScrollAxis::presses_limit(double move) const {
  return options_.enabled && ((move > 0 && position_ >= 0) || (move < 0 && position_ <= end_));
}

void ScrollAxis::set_range(double viewport, double extent) {
  viewport_ = viewport;
  end_ = options_.enabled ? std::min(viewport - extent, 0.0) : 0;
}

void ScrollAxis::jump(double position) {
  position_ = limited(position);
  speed_ = 0;
}

void ScrollAxis::drag(double move) {
  if (!options_.enabled || viewport_ <= 0) return;
  const double finger = limited(position_) + pull_for(overshoot(), viewport_) + move;
  position_ = limited(finger);
  if (options_.bounce) position_ += stretch(finger - position_, viewport_);
}

void ScrollAxis::set_speed(double speed) {
  // Beyond an end it is the band that moves the content, not the throw.
  speed_ = options_.enabled && overshoot() == 0 ? std::clamp(speed, -top_speed, top_speed) : 0;
}

// Steps of a millisecond make the path the same at any frame rate.
void ScrollAxis::advance(Millis time) {
  for (; time > 0 && !at_rest(); --time) {
    if (overshoot() == 0) {
      fly();
    } else if (options_.bounce) {
      spring_back();
    } else {
      jump(position_);
    }
  }
  if (!options_.bounce) position_ = limited(position_);
}

void ScrollAxis::fly() {
  position_ += speed_;
  speed_ *= std::pow(options_.friction, 1 / frame_time);
  if (std::abs(speed_) < resting_speed) speed_ = 0;
}

// A critically damped spring, which returns as fast as it can without swinging through.
void ScrollAxis::spring_back() {
  const double edge = limited(position_);
  const double before = overshoot();
  speed_ -= spring_frequency * (spring_frequency * before + 2 * speed_);
  position_ += speed_;
  const double after = position_ - edge;
  const bool home = std::abs(after) < resting_overshoot && std::abs(speed_) < resting_speed;
  if (home || before * after <= 0) jump(edge);
}

}  // namespace brisolt
