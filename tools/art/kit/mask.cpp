/*
 * Works out soft, spread and embossed versions of a coverage mask. Two helpers do the work: a box
 * blur that runs along rows and a distance transform in two sweeps. `grown` and `relief` turn
 * distances into coverage or height and then blur them, and each operation returns a new mask and
 * leaves its source alone.
 */
#include "art/kit/mask.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brisolt::art {
namespace {

/// A box blur of fractional radius along the rows. The result is transposed, so two calls blur both ways.
Mask blur_rows(const Mask& source, double radius) {
  // Repeated box blurs come close to a Gaussian.
  constexpr int passes = 3;
  const int whole = static_cast<int>(radius);
  // The part of the radius beyond whole pixels becomes the weight of the two outermost pixels. A
  // radius of 1.5 takes 3 full pixels and 2 halves, 4 in all, which is 1 / `scale`.
  const auto edge = static_cast<float>(radius - whole);
  const auto scale = static_cast<float>(1 / (2 * radius + 1));
  const int margin = whole + 1;
  Mask result(source.height, source.width);
  std::vector<float> row(source.width);
  std::vector<float> padded(source.width + 2 * margin);
  for (int y = 0; y < source.height; ++y) {
    std::copy_n(&source.values[static_cast<std::size_t>(y) * source.width], source.width, row.begin());
    for (int pass = 0; pass < passes; ++pass) {
      // The end pixels are repeated outwards, so the border does not darken. This needs at least
      // one pixel in a row, which `blurred` makes sure of.
      std::fill_n(padded.begin(), margin, row.front());
      std::fill_n(std::copy(row.begin(), row.end(), padded.begin() + margin), margin, row.back());
      float sum = 0;
      for (int x = 1; x < 2 * margin; ++x) sum += padded[x];
      for (int x = 0; x < source.width; ++x) {
        row[x] = (sum + edge * (padded[x] + padded[x + 2 * margin])) * scale;
        // Slides the window of full pixels on by one, so the cost does not grow with the radius.
        sum += padded[x + 2 * margin] - padded[x + 1];
      }
    }
    for (int x = 0; x < source.width; ++x) result.at(y, x) = row[x];
  }
  return result;
}

/// The chamfer distance from each pixel to the covered area.
Mask distance_to(const Mask& covered) {
  struct Neighbour {
    int dx, dy;
    float length;
  };
  // Only pixels that a scan from the top left has already passed. The knight's moves bring the
  // distances closer to true ones than straight and diagonal steps alone.
  constexpr std::array<Neighbour, 8> earlier{{{-1, 0, 1},
                                              {0, -1, 1},
                                              {-1, -1, 1.414F},
                                              {1, -1, 1.414F},
                                              {-2, -1, 2.236F},
                                              {2, -1, 2.236F},
                                              {-1, -2, 2.236F},
                                              {1, -2, 2.236F}}};
  constexpr float far = 1e4F;
  Mask distance = covered;
  // A partly covered edge pixel starts at a fraction, such as 0.25 for a coverage of 0.75, which
  // keeps edges smooth. If nothing is covered, everything stays `far`.
  for (float& value : distance.values) value = value >= 0.5F ? 1 - value : far;
  for (int sweep = 0; sweep < 2; ++sweep) {
    for (int y = 0; y < distance.height; ++y) {
      for (int x = 0; x < distance.width; ++x) {
        float& best = distance.at(x, y);
        if (best == 0) continue;
        for (const auto [dx, dy, length] : earlier) {
          // The columns need a check at both ends, or the index would wrap into another row. No
          // offset points down, so the lower edge needs none.
          if (x + dx < 0 || x + dx >= distance.width || y + dy < 0) continue;
          best = std::min(best, distance.at(x + dx, y + dy) + length);
        }
      }
    }
    // Turns the picture by half, so the second sweep reaches from the other side with the same
    // offsets. The second reversal turns it back.
    std::ranges::reverse(distance.values);
  }
  return distance;
}

}  // namespace

Mask Mask::blurred(double radius) const {
  if (radius <= 0 || values.empty()) return *this;
  return blur_rows(blur_rows(*this, radius / 2), radius / 2);
}

Mask Mask::inverted() const {
  Mask result = *this;
  for (float& value : result.values) value = 1 - value;
  return result;
}

Mask Mask::grown(double by) const {
  Mask result = distance_to(*this);
  // Full up to `by` and fading out over the next pixel: for 3, a distance of 3.5 gives 0.5 and 4
  // gives 0.
  for (float& value : result.values) value = std::clamp(static_cast<float>(by) + 1 - value, 0.0F, 1.0F);
  return result.blurred(0.3);
}

Mask Mask::relief(double depth) const {
  const auto reach = static_cast<float>(std::max(depth, 1.0));
  // The distance to the outside serves as the height, so it grows inwards from the edge.
  Mask heights = distance_to(inverted());
  for (float& value : heights.values) {
    const float below_top = 1 - std::min(value / reach, 1.0F);
    // Steep at the edge and level at `reach`: halfway in, the height is already 0.75 of the full
    // one. Anything deeper is a flat top.
    value = (1 - below_top * below_top) * reach;
  }
  heights = heights.blurred(0.9 + depth * 0.22);
  Mask light(width, height);
  // The slope needs a neighbour on each side, so the outermost pixels stay 0.
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const float dx = (heights.at(x + 1, y) - heights.at(x - 1, y)) / 2;
      const float dy = (heights.at(x, y + 1) - heights.at(x, y - 1)) / 2;
      // Ground that rises to the right and downwards faces the top left and comes out positive.
      // The coverage keeps the light inside the shape.
      light.at(x, y) = at(x, y) * (0.65F * dx + 0.95F * dy) / std::sqrt(1 + dx * dx + dy * dy);
    }
  }
  return light;
}

}  // namespace brisolt::art
