#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "world/rules/map_prefab.h"

namespace brisolt {

/// The terrain of the shared world, the same on every device. Columns and rows count from 1.
class WorldGrid {
 public:
  static constexpr int width = 480;
  static constexpr int height = 1920;
  /// Added to the tile number of a cell under a fort or a big mine.
  static constexpr int kCovered = 1000;

  /// Builds the whole grid.
  WorldGrid();

  static constexpr bool contains(int column, int row) {
    return column >= 1 && column <= width && row >= 1 && row <= height;
  }

  /// The tile number, plus `kCovered` where that applies. A cell outside the grid reads as the nearest one inside.
  int cell(int column, int row) const;

 private:
  /// The columns that a footprint covers in one row, as offsets from its centre.
  struct Reach {
    int left;
    int right;
  };

  void pasteTable(int x, int y, const Block& sub);
  void set_fort(int x, int y);
  void set_mining(int x, int y);
  /// `footprint` runs from the centre row outwards, and is the same above and below it.
  void cover(int x, int y, std::span<const Reach> footprint);

  std::vector<std::int16_t> cells_;
};

}  // namespace brisolt
