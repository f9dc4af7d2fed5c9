#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "world/rules/area.h"
#include "world/rules/world_grid.h"

namespace brisolt {

/// The five places of a cell at which an army can stand.
enum class SubPosition { left = 1, top, bottom, right, centre };

/// A place within a cell.
struct CellPlace {
  int x = 1;  ///< Column.
  int y = 1;  ///< Row.
  SubPosition sub = SubPosition::centre;
};

/// The cell that a map point belongs to.
struct Segment {
  int column = 1;
  int row = 1;
  SubPosition sub = SubPosition::centre;
  Point centre;
};

struct AreaParams {
  const Tile& tile;
  int value;  ///< As it stands in the grid.
};

struct AvailMask {
  std::array<int, 4> flags{};  ///< Left, top, bottom, right: 1 where an army may stand.
  bool is_free = false;        ///< All four are.
};

/// The coordinate model: a staggered grid of diamonds, odd rows shifted half a cell to the left. Points are in map
/// pixels, from the top-left corner of the world.
namespace libWORLD {

constexpr Size get_map_size() {
  return {AREA.width * (WorldGrid::width + 0.5), AREA.height * (WorldGrid::height + 1) / 2.0};
}

/// The centre of a cell, which need not lie in the grid.
constexpr Point get_global_pos_seg(int column, int row) {
  return {AREA.width * (column - (row % 2 != 0 ? 0.5 : 0.0)), AREA.height / 2.0 * row};
}

/// A point outside the world gives a cell on its edge.
Segment get_params_pos_seg(double x, double y);

/// From the centre of a cell to one of its five places.
Point offset_of(SubPosition sub);

AreaParams get_area_params(const WorldGrid& MAP, int column, int row);

AvailMask get_avail_mask(const WorldGrid& MAP, int column, int row);

/// The map point of a place, after moving `place` itself into the grid.
Point get_pos_map(CellPlace& place);

}  // namespace libWORLD
}  // namespace brisolt
