#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace brisolt {

/// A tile's place in the tile list, counted from 1.
using TileNumber = std::int16_t;

enum class Climate : std::uint8_t { temperate, desert, snow };
enum class Cover : std::uint8_t { open, wood, rock, water };

struct TileFlags {
  int A = 1;
  std::array<int, 4> B{1, 1, 1, 1};  ///< Left, top, bottom, right: 1 where an army may stand.
  std::array<int, 2> C{1, 1};
  std::array<int, 2> D{1, 1};
};

/// One kind of terrain.
struct Tile {
  std::string_view name;
  TileFlags flags;
  Cover cover = Cover::open;
  Climate climate = Climate::temperate;
};

/// The size of a cell in map pixels, and the kinds of terrain.
struct Area {
  static constexpr int width = 426;
  static constexpr int height = 246;

  static std::span<const Tile> tiles();
  static const Tile& tile(TileNumber number);
};

inline constexpr Area AREA;

/// The corners of a cell's diamond that lie under water. A lake tile is chosen by their sum, so that shores join.
enum WetCorner : unsigned { wet_left = 1, wet_top = 2, wet_bottom = 4, wet_right = 8, wet_all = 15 };

constexpr TileNumber lake_tile(unsigned wet_corners) {
  constexpr unsigned before_first_lake_tile = 23;
  return static_cast<TileNumber>(before_first_lake_tile + wet_corners);
}

}  // namespace brisolt
