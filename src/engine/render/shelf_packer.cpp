/*
 * Packs boxes from left to right on the first shelf with room and a fitting height, or opens a new
 * shelf below the last.
 */
#include "engine/render/shelf_packer.h"

#include <algorithm>

namespace brisolt {

std::optional<PixelBox> ShelfPacker::take(int width, int height) {
  constexpr int height_step = 8;
  // A height of 20 opens a shelf of 24, and may also go on one up to 36 high.
  const int shelf_height = (height + height_step - 1) / height_step * height_step;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) {
    return each.height >= height && each.height <= shelf_height * 3 / 2 && each.filled + width <= side_;
  });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + shelf_height > side_ || width > side_) return {};
    shelf = shelves_.insert(shelves_.end(), {top, shelf_height, 0});
  }
  shelf->filled += width;
  return PixelBox{shelf->filled - width, shelf->top, width, height};
}

}  // namespace brisolt
