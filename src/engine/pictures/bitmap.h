#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/pictures/picture.h"

#include "engine/base/geometry.h"

namespace brisolt {

/// Alpha is premultiplied.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(Pixel, Pixel) = default;
};

/// Rectangles in fractions of a picture's size, which never overlap.
using Parts = std::shared_ptr<const std::vector<Bounds>>;

/// Where a bitmap has something to draw.
struct Coverage {
  bool opaque = false;
  Bounds visible{0, 0, 1, 1};  ///< See `Bitmap::visible_part`.
  Parts parts;                 ///< See `Bitmap::visible_parts`.
};

/// Pixels in memory, in rows from the top.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  bool opaque() const;
  /// The box outside which filtering finds nothing to draw, in fractions of the size.
  Bounds visible_part() const;
  /// For a large picture that is empty inside, like a frame or a wall around a town: a few rectangles outside which
  /// filtering finds nothing to draw either. Null where they would save little.
  Parts visible_parts() const;
  Coverage coverage() const {
    const bool solid = opaque();
    return {solid, visible_part(), solid ? nullptr : visible_parts()};
  }
  /// A part of the bitmap, averaged down to a size that is no larger than its own.
  Bitmap reduced(const PixelBox& part, int width, int height) const;
  /// One pixel larger on each side, by repeating the rim.
  Bitmap with_rim() const;

  /// For pixels that were written with plain alpha.
  void premultiply();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace brisolt
