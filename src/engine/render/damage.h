#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace brisolt {

class Node;

/// What one node put into a frame: the whole pixels that its quads can touch, and a digest of everything that decides
/// their colours (corners, texture places, tints, texture, clip, masks, filter, blending).
struct Footprint {
  const Node* node = nullptr;
  std::uint64_t look = 0;
  Bounds area;

  friend bool operator==(const Footprint&, const Footprint&) = default;
};

/// The whole-pixel rectangles of the screen that must be drawn again, merged into a few.
class Damage {
 public:
  static constexpr std::size_t most_rectangles = 8;

  void add(const Bounds& area);
  void add(const Damage& other);
  void add_whole() { whole_ = true; }
  void clear();

  bool whole() const { return whole_; }
  bool empty() const { return !whole_ && rectangles_.empty(); }
  std::span<const Bounds> rectangles() const { return rectangles_; }
  /// In square pixels. The rectangles never overlap.
  double area() const;

  /// What differs between two frames, given each node's footprint in drawing order. Outside it, the same quads touch
  /// each pixel in the same order, so the pixels are the same. Past `most_area` it is the whole screen.
  static Damage between(std::span<const Footprint> before, std::span<const Footprint> after,
                        double most_area = std::numeric_limits<double>::infinity());

 private:
  std::vector<Bounds> rectangles_;
  bool whole_ = false;
};

}  // namespace brisolt
