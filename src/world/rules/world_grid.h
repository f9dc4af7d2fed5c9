#pragma once

#include <array>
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

  static constexpr int kBlockColumns = width / kBlockSize;
  static constexpr int kBlockRows = height / kBlockSize;
  static constexpr std::uint64_t kSeed = 294753618;
  /// The variant of each block, by block row and column. An entry of 0 or below asks for a variant drawn at random.
  using Variants = std::array<std::array<int, kBlockColumns>, kBlockRows>;

  /// The world's own table of variants, which names every block.
  static Variants world_variants();

  /// Builds the whole grid. The random draws, where the table asks for any, come from a source seeded with `kSeed`
  /// in the order in which the blocks are laid: the top and then the bottom block of each column, the left and then
  /// the right block of each row, then the interior column by column.
  explicit WorldGrid(const Variants& variants = world_variants());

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
