#pragma once

#include <vector>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"

namespace brisolt {

/// Tells how fast a finger was moving just now. One that has rested for a moment has no speed.
class Speedometer {
 public:
  void add(Millis time, Point position) {
    std::erase_if(samples_, [time](const Sample& sample) { return time - sample.time > memory; });
    samples_.push_back({time, position});
  }

  /// In units per millisecond.
  Point velocity() const {
    if (samples_.empty() || samples_.back().time == samples_.front().time) return {};
    return (samples_.back().position - samples_.front().position) /
           static_cast<double>(samples_.back().time - samples_.front().time);
  }

 private:
  static constexpr Millis memory = 100;

  struct Sample {
    Millis time;
    Point position;
  };
  std::vector<Sample> samples_;
};

}  // namespace brisolt
