#pragma once

#include <array>
#include <vector>

#include "world/rules/area.h"

namespace brisolt {

inline constexpr int kBlockSize = 24;

/// A square of terrain, row first.
using Block = std::array<std::array<TileNumber, kBlockSize>, kBlockSize>;

/// The blocks that the world is put together from: its corners, the variants of each edge and those of the interior.
struct MapPrefab {
  Block TL, TR, BL, BR;
  std::vector<Block> T, B, L, R, C;
};

/// The same blocks on every call and every device.
MapPrefab make_map_prefab();

}  // namespace brisolt
