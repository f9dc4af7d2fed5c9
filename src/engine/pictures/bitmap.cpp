/*
 * Examines and reshapes a block of pixels stored row by row from the top. The searches for visible
 * areas return fractions of the width and height instead of pixels, and widen what they find by a
 * pixel for filtering. Reducing and adding a rim build new bitmaps, while premultiplying changes
 * the pixels in place.
 */
#include "engine/pictures/bitmap.h"

#include <algorithm>

namespace brisolt {

namespace {

// Averages each channel on its own. The right and bottom edges are exclusive, and the box must not
// be empty, since its area is the divisor.
Pixel average(const Bitmap& bitmap, int left, int top, int right, int bottom) {
  std::uint64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Pixel pixel = bitmap.at(x, y);
      r += pixel.r;
      g += pixel.g;
      b += pixel.b;
      a += pixel.a;
    }
  }
  const double share = 1.0 / ((right - left) * (bottom - top));
  // Adding a half rounds to the nearest value: 10 and 11 sum to 21 and give 11.
  const auto mean = [share](std::uint64_t sum) { return static_cast<std::uint8_t>(sum * share + 0.5); };
  return {mean(r), mean(g), mean(b), mean(a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

bool Bitmap::opaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

Bounds Bitmap::visible_part() const {
  // The edges start out crossed, so the first visible row sets them all. `bottom` remains 0 only
  // if no pixel is visible.
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    int first = 0, end = width_;
    while (first < end && at(first, y).a == 0) ++first;
    while (first < end && at(end - 1, y).a == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (bottom == 0) return {};

  // One pixel more on each side, into which the edge fades.
  const auto share = [](int pixels, int whole) { return std::clamp(pixels, 0, whole) / static_cast<double>(whole); };
  // In a picture 100 wide whose visible columns are 10 to 19, `left` is 10 and `right` is 20,
  // which gives 0.09 to 0.21.
  return {share(left - 1, width_), share(top - 1, height_), share(right + 1, width_), share(bottom + 1, height_)};
}

// Covers the visible cells of a grid with boxes. Null means that splitting is not worthwhile: the
// picture is too small, empty or too full, or it needs too many boxes.
Parts Bitmap::visible_parts() const {
  constexpr int least_side = 128;
  const int cell = std::min(width_, height_) < 2 * least_side ? 16 : 32;
  // A diagonal wall takes two parts to a row of cells.
  constexpr std::size_t most_parts = 192;
  constexpr double least_saving = 0.15;
  if (width_ < least_side || height_ < least_side) return nullptr;
  // Rounds up, so the last cell may hang over the edge: 130 pixels in cells of 16 make 9 columns,
  // the last only 2 pixels wide.
  const int columns = (width_ + cell - 1) / cell, rows = (height_ + cell - 1) / cell;
  std::vector<char> seen(static_cast<std::size_t>(columns) * rows);
  // Filtering reaches a pixel further on each side, so a cell counts where anything lies within a pixel of it. Each
  // row of pixels is looked at once for each cell along it, up to the first pixel that is not empty.
  for (int y = 0; y < height_; ++y) {
    const Pixel* row = &at(0, y);
    const int cell_row = y / cell;
    // The vertical side of the one-pixel margin: with cells of 16, pixel row 15 also marks the
    // cell row below, and row 16 the one above.
    const bool leads = y % cell == 0 && cell_row > 0, ends = y % cell == cell - 1 && cell_row + 1 < rows;
    for (int column = 0; column < columns; ++column) {
      // The horizontal side of the margin: with cells of 16, column 1 looks at pixels 15 to 32.
      const int first = std::max(column * cell - 1, 0), end = std::min((column + 1) * cell + 1, width_);
      if (std::all_of(row + first, row + end, [](Pixel pixel) { return pixel.a == 0; })) continue;
      seen[static_cast<std::size_t>(cell_row) * columns + column] = 1;
      if (leads) seen[static_cast<std::size_t>(cell_row - 1) * columns + column] = 1;
      if (ends) seen[static_cast<std::size_t>(cell_row + 1) * columns + column] = 1;
    }
  }
  // Runs of cells along each row, stacked where the next row has the same run.
  struct Run {
    int first, end, top, bottom;
  };
  std::vector<Run> runs;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns;) {
      if (!seen[static_cast<std::size_t>(row) * columns + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && seen[static_cast<std::size_t>(row) * columns + column]) ++column;
      // Only a run with the same ends that stops exactly at this row can be extended, so the boxes
      // stay rectangles and never overlap.
      const auto above = std::ranges::find_if(
          runs, [&](const Run& run) { return run.bottom == row && run.first == first && run.end == column; });
      if (above != runs.end()) {
        above->bottom = row + 1;
      } else {
        runs.push_back({first, column, row, row + 1});
        if (runs.size() > most_parts) return nullptr;
      }
    }
  }
  double cells = 0;
  for (const Run& run : runs) cells += (run.end - run.first) * (run.bottom - run.top);
  // Of 100 cells, 86 covered ones are too many to be worth splitting.
  if (runs.empty() || cells > (1 - least_saving) * columns * rows) return nullptr;
  auto parts = std::make_shared<std::vector<Bounds>>();
  // The cut at `whole` trims a last cell that hangs over: 9 cells of 16 in a width of 130 end at
  // 1.0, not beyond.
  const auto share = [cell](int cells, int whole) {
    return std::min(cells * cell, whole) / static_cast<double>(whole);
  };
  for (const Run& run : runs) {
    parts->push_back(
        {share(run.first, width_), share(run.top, height_), share(run.end, width_), share(run.bottom, height_)});
  }
  return parts;
}

// Scales a part down by averaging the box of source pixels behind each target pixel. The target
// must not be larger than the part in either direction, or some boxes would be empty.
Bitmap Bitmap::reduced(const PixelBox& part, int width, int height) const {
  Bitmap small(width, height);
  for (int y = 0; y < height; ++y) {
    // Each box ends where the next begins, so no source row is skipped or counted twice: 10 rows
    // reduced to 3 split at 0, 3, 6 and 10.
    const int top = part.y + y * part.height / height;
    const int bottom = part.y + (y + 1) * part.height / height;
    // At equal size each box is a single pixel, so whole rows can be copied.
    if (width == part.width && height == part.height) {
      std::copy_n(&at(part.x, top), width, &small.at(0, y));
      continue;
    }
    for (int x = 0, left = part.x; x < width; ++x) {
      const int right = part.x + (x + 1) * part.width / width;
      small.at(x, y) = average(*this, left, top, right, bottom);
      left = right;
    }
  }
  return small;
}

Bitmap Bitmap::with_rim() const {
  Bitmap wider(width_ + 2, height_ + 2);
  for (int y = 0; y < wider.height_; ++y) {
    // Clamping repeats the outermost rows, so the corners get the nearest corner pixel. The bitmap
    // needs at least one pixel to copy from.
    const Pixel* row = &at(0, std::clamp(y - 1, 0, height_ - 1));
    wider.at(0, y) = row[0];
    std::copy_n(row, width_, &wider.at(1, y));
    wider.at(width_ + 1, y) = row[width_ - 1];
  }
  return wider;
}

// To be run once per bitmap, since a second pass would scale the colours by alpha again.
void Bitmap::premultiply() {
  for (Pixel& pixel : pixels_) {
    if (pixel.a == 255) continue;
    const auto scaled = [&](std::uint8_t channel) {
      // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives 25727 / 255,
      // which is 100.
      return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

}  // namespace brisolt
