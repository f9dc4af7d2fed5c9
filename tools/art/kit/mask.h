#pragma once

#include <vector>

namespace brisolt::art {

/// A grid of coverage values, 0 to 1: the raw material of shadows, outlines and bevels. Lengths are pixels.
struct Mask {
  Mask(int columns, int rows) : width(columns), height(rows), values(static_cast<std::size_t>(columns) * rows) {}

  float& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
  float at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }

  /// Nearly Gaussian; nothing spreads further than `1.5 * radius`.
  Mask blurred(double radius) const;
  Mask inverted() const;
  /// What is at least half covered, spread outwards.
  Mask grown(double by) const;
  /// How much each pixel would face the light (up to 1) or turn from it (down to -1) if the edges were rounded off.
  Mask relief(double depth) const;

  int width, height;
  std::vector<float> values;
};

}  // namespace brisolt::art
