#pragma once

#include <cstdint>
#include <span>

#include "world/rules/map_prefab.h"

namespace brisolt {

/// Patches of one kind of cover. `extent` runs from 0 (none) to 1 (everywhere); a fifth gives rare, small patches.
struct Patches {
  std::span<const TileNumber> tiles;
  double extent = 0;
};

/// The recipe of a block. A tile listed twice comes twice as often.
struct Landscape {
  std::span<const TileNumber> ground;
  std::span<const TileNumber> sights;  ///< Lone trees, ponds and the like, strewn over the ground.
  double sight_share = 0;
  Patches woods;
  Patches rocks;
  double lake_extent = 0;
};

/// Lays a block out. Lakes keep clear of its edges, so any two blocks may lie side by side.
Block lay_out(const Landscape& landscape, std::uint32_t seed);

}  // namespace brisolt
