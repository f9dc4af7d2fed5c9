#pragma once

#include <optional>
#include <vector>

#include "engine/pictures/picture.h"

namespace brisolt {

/// Hands out boxes of a square, side by side on shelves of similar height. Nothing is ever given back.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side_(side) {}

  std::optional<PixelBox> take(int width, int height);

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int filled = 0;
  };

  int side_;
  std::vector<Shelf> shelves_;
};

}  // namespace brisolt
