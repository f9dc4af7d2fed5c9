#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "art/kit/geometry.h"

namespace brisolt::art {

/// The same numbers for the same seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  explicit Random(std::string_view seed);

  /// From 0 up to but not including 1.
  double unit();
  double between(double low, double high) { return mix(low, high, unit()); }
  /// From `-reach` to `reach`.
  double spread(double reach) { return between(-reach, reach); }
  /// From 0 to `count - 1`.
  int below(int count) { return static_cast<int>(unit() * count); }
  bool chance(double probability) { return unit() < probability; }
  Point in(Box box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }
  const auto& pick(const auto& items) { return std::begin(items)[below(static_cast<int>(std::size(items)))]; }

 private:
  std::uint64_t state_;
};

struct NoiseStyle {
  int octaves = 1;
  int seed = 0;
  int period = 0;  ///< The noise repeats after this many units in both directions; 0 for never.
};

/// Smooth noise from 0 to 1, with features about one unit across.
double noise(Point at, NoiseStyle style = {});

/// FNV-1a. Pass an earlier result as `start` to hash several texts as one.
std::uint64_t hash_of(std::string_view bytes, std::uint64_t start = 0xcbf29ce484222325);

}  // namespace brisolt::art
