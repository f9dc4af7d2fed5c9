/*
 * Builds the picture path of a tile, adding a suffix where the cell is to look snowy. The choice
 * rests on the tile's name, the cell's place and, in winter, a draw from the caller.
 */
#include "world/rules/map_pictures.h"

#include <algorithm>

#include "world/rules/world_grid.h"

namespace brisolt {
namespace {

constexpr std::string_view kMostlySnowy[]{"_G3", "_G4", "_G5", "_G6", "_G7", "_G11", "_G12", "_G13", "_G15"};

std::string_view winter_suffix(std::string_view name, int column, int row, double draw) {
  // Plain grass stays bare for 94 draws in 100. Only this tile and `_G2` heed the draw, so a cell
  // keeps its picture only if it is given the same draw again.
  if (name == "_G1") return draw < 0.03 ? "ny1" : draw > 0.97 ? "ny2" : "";
  const bool snowy = (name == "_G2" && draw < 0.2) || (name.starts_with("_GL") && row <= WorldGrid::height / 2) ||
                     (std::ranges::count(kMostlySnowy, name) > 0 && column * row % 20 > 6);
  return snowy ? "ny" : "";
}

std::string picture(std::string_view name, std::string_view suffix) {
  return std::string("area/").append(name).append(suffix).append(".png");
}

}  // namespace

std::string older_seasonal_tile_picture(const Tile& tile, int column, int row) {
  const std::string_view name = tile.name;
  // Without a draw, `_G1` and `_G2` keep their plain pictures here.
  const bool snowy = (std::ranges::count(kMostlySnowy, name) > 0 && column * row % 20 > 6) ||
                     (name.starts_with("_GL") && row <= WorldGrid::height / 2);
  return picture(name, snowy ? "ny" : "");
}

std::string tile_picture(const Tile& tile) { return picture(tile.name, ""); }

std::string winter_tile_picture(const Tile& tile, int column, int row, double draw) {
  return picture(tile.name, winter_suffix(tile.name, column, row, draw));
}

}  // namespace brisolt
