/*
 * Fills one flat array of cells with terrain and answers lookups in it. The constructor has
 * `Layer` choose a block for each place, copies it in with `pasteTable`, and then raises the cells
 * under forts and big mines through `cover`. The array runs row by row from cell (1, 1). Only
 * `cell` clamps its arguments; the writing methods rely on positions that lie inside the grid.
 */
#include "world/rules/world_grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/random.h"
#include "world/rules/bioms_map.h"
#include "world/rules/unik_builds.h"

namespace brisolt {
namespace {

constexpr int kBlockColumns = WorldGrid::kBlockColumns;
constexpr int kBlockRows = WorldGrid::kBlockRows;
static_assert(kBlockColumns * kBlockSize == WorldGrid::width && kBlockRows * kBlockSize == WorldGrid::height);
static_assert(bioms_map.size() == kBlockRows && bioms_map[0].size() == kBlockColumns);

// Column 1 of row 1 is index 0, and column 3 of row 2 is 480 + 2 = 482. Nothing is checked here:
// column 0 of row 2 would give 479, the last cell of row 1.
std::size_t index_of(int column, int row) { return (row - 1) * WorldGrid::width + column - 1; }

/// Lays the blocks in their fixed order, so that random draws fall the same way each time.
class Layer {
 public:
  Layer(const WorldGrid::Variants& variants, const MapPrefab& prefab) : variants_(variants), prefab_(prefab) {}

  /// The block at that block row and column, counted from 0.
  const Block& block(int row, int column) {
    const bool left = column == 0;
    const bool right = column == kBlockColumns - 1;
    // The four corners have one form each, so they ignore the table and use up no random draw.
    if (row == 0) return left ? prefab_.TL : right ? prefab_.TR : pick(prefab_.T, row, column);
    if (row == kBlockRows - 1) return left ? prefab_.BL : right ? prefab_.BR : pick(prefab_.B, row, column);
    return pick(left ? prefab_.L : right ? prefab_.R : prefab_.C, row, column);
  }

 private:
  const Block& pick(const std::vector<Block>& kind, int row, int column) {
    // A positive entry is a variant counted from 1 and takes no draw, so switching one entry
    // between 0 and a number shifts the draws of all later blocks that are left to chance. `at`
    // throws on a number beyond the list.
    const int entry = variants_[row][column];
    const int variant = entry > 0 ? entry : chance_.between(1, static_cast<int>(kind.size()));
    return kind.at(variant - 1);
  }

  const WorldGrid::Variants& variants_;
  const MapPrefab& prefab_;
  Random chance_{WorldGrid::kSeed};
};

}  // namespace

WorldGrid::Variants WorldGrid::world_variants() {
  Variants variants{};
  for (int row = 0; row < kBlockRows; ++row) std::ranges::copy(bioms_map[row], variants[row].begin());
  return variants;
}

WorldGrid::WorldGrid(const Variants& variants) : cells_(std::size_t{width} * height) {
  const MapPrefab prefab = make_map_prefab();
  Layer layer(variants, prefab);
  const auto place = [&](int row, int column) {
    pasteTable(column * kBlockSize + 1, row * kBlockSize + 1, layer.block(row, column));
  };
  for (const int row : {0, kBlockRows - 1}) {
    for (const int column : {0, kBlockColumns - 1}) place(row, column);
  }
  for (int column = 1; column < kBlockColumns - 1; ++column) {
    place(0, column);
    place(kBlockRows - 1, column);
  }
  for (int row = 1; row < kBlockRows - 1; ++row) {
    place(row, 0);
    place(row, kBlockColumns - 1);
  }
  for (int column = 1; column < kBlockColumns - 1; ++column) {
    for (int row = 1; row < kBlockRows - 1; ++row) place(row, column);
  }
  // The sites come after the blocks, because `pasteTable` overwrites cells while `cover` adds to
  // them.
  for (const FortSite& fort : ar_fort) set_fort(fort.x, fort.y);
  for (const BigMineSite& mine : ar_mining) set_mining(mine.x, mine.y);
}

int WorldGrid::cell(int column, int row) const {
  return cells_[index_of(std::clamp(column, 1, width), std::clamp(row, 1, height))];
}

void WorldGrid::pasteTable(int x, int y, const Block& sub) {
  // Each row of the block is one contiguous run in `cells_`, and `y` moves down a row with each
  // copy.
  for (const auto& row : sub) std::copy(row.begin(), row.end(), &cells_[index_of(x, y++)]);
}

void WorldGrid::set_fort(int x, int y) {
  // A fort at (10, 20) covers columns 7 to 13 of row 20, columns 8 to 13 of rows 19 and 21, and so
  // on out to column 10 alone in rows 14 and 26.
  constexpr Reach footprint[]{{-3, 3}, {-2, 3}, {-2, 2}, {-1, 2}, {-1, 1}, {0, 1}, {0, 0}};
  cover(x, y, footprint);
}

void WorldGrid::set_mining(int x, int y) {
  constexpr Reach footprint[]{{-2, 2}, {-1, 2}, {-1, 2}, {0, 2}, {0, 1}, {1, 1}};
  cover(x, y, footprint);
}

void WorldGrid::cover(int x, int y, std::span<const Reach> footprint) {
  const int rows = static_cast<int>(footprint.size()) - 1;
  for (int dy = -rows; dy <= rows; ++dy) {
    const Reach reach = footprint[std::abs(dy)];
    // The amount is added, not set, so the tile number can still be recovered from the sum.
    for (int dx = reach.left; dx <= reach.right; ++dx) cells_[index_of(x + dx, y + dy)] += kCovered;
  }
}

}  // namespace brisolt
