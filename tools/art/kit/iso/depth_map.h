#pragma once

#include <array>
#include <vector>

#include "art/kit/geometry.h"

namespace brisolt::art::iso {

/// How much each corner of a triangle counts at a point.
class Weights {
 public:
  explicit Weights(const std::array<Point, 3>& corners);

  bool degenerate() const { return degenerate_; }
  std::array<double, 3> at(Point point) const {
    const Point from = point - origin_;
    const double second = from.x * second_.x + from.y * second_.y, third = from.x * third_.x + from.y * third_.y;
    return {1 - second - third, second, third};
  }

 private:
  Point origin_, second_, third_;
  bool degenerate_;
};

/// A grid that keeps, for each cell, the nearest of the triangles drawn over it.
class DepthMap {
 public:
  static constexpr int nothing = -1;
  struct Cell {
    float nearness = -1e9f;
    int triangle = nothing;
  };

  DepthMap(int width, int height) : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height) {}

  /// Leaves out the part whose `heights` are below the ground.
  void draw(int triangle, const std::array<Point, 3>& corners, const std::array<double, 3>& nearness,
            const std::array<double, 3>& heights);

  /// Empty beyond the edges.
  Cell at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? cells_[static_cast<std::size_t>(y) * width_ + x] : Cell{};
  }

 private:
  int width_, height_;
  std::vector<Cell> cells_;
};

}  // namespace brisolt::art::iso
