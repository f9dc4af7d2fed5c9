#pragma once

#include <string>

#include "world/rules/area.h"

namespace brisolt {

/// The map is always seen magnified, so what stands on it is painted with this many pixels to a map pixel. The own size
/// of a picture under "area/", "building/castles/", "building/lair/", "building/mini_mine/" or "building/shield/" is
/// its size in pixels divided by this. Sprite sheets are not concerned.
inline constexpr double kMapPictureDensity = 1.5;

/// A tile's picture, below the image root. It holds what grows and stands on the cell; the colour of the ground is that
/// of the world background beneath it. Centre it on the cell and draw rows from the top down: trees and peaks reach
/// into the row above.
std::string tile_picture(const Tile& tile);

/// The same in winter. `draw` is uniform in [0, 1), and decides which stretches of plain grass get snow.
std::string winter_tile_picture(const Tile& tile, int column, int row, double draw);

/// The older map screen's form of it under the new-year or spring decoration, which draws no lots: the snowy grass of
/// winter, and the low hills in the world's upper half.
std::string older_seasonal_tile_picture(const Tile& tile, int column, int row);

}  // namespace brisolt
