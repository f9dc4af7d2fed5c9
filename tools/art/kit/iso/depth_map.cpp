/*
 * Fills a grid with the nearest triangle per cell, row by row. draw() finds the rows, span_at()
 * the stretch within each, and Weights blends nearness and height from the corners at the cell's
 * middle. Triangles may come in any order, except that the first wins a tie.
 */
#include "art/kit/iso/depth_map.h"

#include <utility>

namespace brisolt::art::iso {
namespace {

/// From where to where the triangle covers the line at `y`.
std::pair<double, double> span_at(const std::array<Point, 3>& corners, double y) {
  // If no edge crosses the line, the span stays reversed and the caller's loop does not run.
  double left = 1e9, right = -1e9;
  for (int edge = 0; edge < 3; ++edge) {
    Point top = corners[edge], bottom = corners[(edge + 1) % 3];
    if (top.y > bottom.y) std::swap(top, bottom);
    // Counting the top but not the bottom skips level edges, which would divide by zero.
    if (y < top.y || y >= bottom.y) continue;
    const double x = top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return {left, right};
}

/// The first cell whose middle lies at or after `position`.
int first_cell(double position, int limit) {
  // Clamping before the cast keeps far-off positions within the grid. 2.3 gives cell 2, whose
  // middle is 2.5.
  return static_cast<int>(std::ceil(std::clamp(position - 0.5, 0.0, 1.0 * limit)));
}

}  // namespace

Weights::Weights(const std::array<Point, 3>& corners) : origin_(corners[0]) {
  const Point a = corners[1] - origin_, b = corners[2] - origin_;
  const double area = a.x * b.y - a.y * b.x;
  // Without area there is nothing to divide by; callers must check degenerate() before at().
  degenerate_ = std::abs(area) < 1e-6;
  if (degenerate_) return;
  second_ = Point{b.y, -b.x} / area;
  third_ = Point{-a.y, a.x} / area;
}

void DepthMap::draw(int triangle, const std::array<Point, 3>& corners, const std::array<double, 3>& nearness,
                    const std::array<double, 3>& heights) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
  const Weights weights(corners);
  if (right < 0 || left > width_ || weights.degenerate()) return;

  for (int y = first_cell(top, height_), last_row = first_cell(bottom, height_); y < last_row; ++y) {
    const auto [from, to] = span_at(corners, y + 0.5);
    for (int x = first_cell(from, width_), last = first_cell(to, width_); x < last; ++x) {
      const auto [a, b, c] = weights.at({x + 0.5, y + 0.5});
      const auto near = static_cast<float>(a * nearness[0] + b * nearness[1] + c * nearness[2]);
      Cell& cell = cells_[static_cast<std::size_t>(y) * width_ + x];
      // The small tolerance keeps surfaces lying exactly on the ground from being lost to
      // rounding.
      if (near > cell.nearness && a * heights[0] + b * heights[1] + c * heights[2] > -0.01) cell = {near, triangle};
    }
  }
}

}  // namespace brisolt::art::iso
