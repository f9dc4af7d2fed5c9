#include "world/rules/world_grid.h"

#include <algorithm>
#include <cstdlib>

#include "world/rules/bioms_map.h"
#include "world/rules/unik_builds.h"

namespace brisolt {
namespace {

constexpr int kBlockColumns = WorldGrid::width / kBlockSize;
constexpr int kBlockRows = WorldGrid::height / kBlockSize;
static_assert(kBlockColumns * kBlockSize == WorldGrid::width && kBlockRows * kBlockSize == WorldGrid::height);
static_assert(bioms_map.size() == kBlockRows && bioms_map[0].size() == kBlockColumns);

std::size_t index_of(int column, int row) { return (row - 1) * WorldGrid::width + column - 1; }

const Block& block_at(const MapPrefab& prefab, int column, int row) {
  const bool left = column == 0;
  const bool right = column == kBlockColumns - 1;
  const std::size_t variant = bioms_map[row][column] - 1;
  if (row == 0) return left ? prefab.TL : right ? prefab.TR : prefab.T[variant];
  if (row == kBlockRows - 1) return left ? prefab.BL : right ? prefab.BR : prefab.B[variant];
  return (left ? prefab.L : right ? prefab.R : prefab.C)[variant];
}

}  // namespace

WorldGrid::WorldGrid() : cells_(std::size_t{width} * height) {
  const MapPrefab prefab = make_map_prefab();
  for (int row = 0; row < kBlockRows; ++row) {
    for (int column = 0; column < kBlockColumns; ++column) {
      pasteTable(column * kBlockSize + 1, row * kBlockSize + 1, block_at(prefab, column, row));
    }
  }
  for (const FortSite& fort : ar_fort) set_fort(fort.x, fort.y);
  for (const BigMineSite& mine : ar_mining) set_mining(mine.x, mine.y);
}

int WorldGrid::cell(int column, int row) const {
  return cells_[index_of(std::clamp(column, 1, width), std::clamp(row, 1, height))];
}

void WorldGrid::pasteTable(int x, int y, const Block& sub) {
  for (const auto& row : sub) std::copy(row.begin(), row.end(), &cells_[index_of(x, y++)]);
}

void WorldGrid::set_fort(int x, int y) {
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
    for (int dx = reach.left; dx <= reach.right; ++dx) cells_[index_of(x + dx, y + dy)] += kCovered;
  }
}

}  // namespace brisolt
