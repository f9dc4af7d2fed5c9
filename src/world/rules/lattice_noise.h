#pragma once

#include <cstdint>

namespace brisolt {

/// A fixed number in [0, 1) for a lattice point. Plain arithmetic, so every device lays out the same world.
constexpr double lattice_value(int x, int y, std::uint32_t seed) {
  std::uint32_t bits =
      static_cast<std::uint32_t>(x) * 0x9e3779b1U + static_cast<std::uint32_t>(y) * 0x85ebca77U + seed * 0xc2b2ae3dU;
  bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
  return (bits ^ (bits >> 16)) / 4294967296.0;
}

/// Smooth noise in [0, 1) whose features are about one unit across.
constexpr double lattice_noise(double x, double y, std::uint32_t seed) {
  const auto floor = [](double value) { return static_cast<int>(value) - (value < static_cast<int>(value) ? 1 : 0); };
  const auto blend = [](double from, double to, double t) { return from + (to - from) * t * t * (3 - 2 * t); };
  const int left = floor(x);
  const int top = floor(y);
  const auto along = [&](int row) {
    return blend(lattice_value(left, row, seed), lattice_value(left + 1, row, seed), x - left);
  };
  return blend(along(top), along(top + 1), y - top);
}

}  // namespace brisolt
