#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace brisolt::art::audio {

/// A value that moves through evenly spaced points while a sound lasts: `{200, 400, 300}` rises, then falls a little.
class Curve {
 public:
  Curve(double constant) : points_{constant} {}
  Curve(std::initializer_list<double> points) : points_(points) {}

  /// The value at `progress`, which runs from 0 to 1.
  double at(double progress) const {
    const double position = progress * static_cast<double>(points_.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const double next = points_[std::min(index + 1, points_.size() - 1)];
    return points_[index] + (next - points_[index]) * (position - static_cast<double>(index));
  }

 private:
  std::vector<double> points_;
};

}  // namespace brisolt::art::audio
