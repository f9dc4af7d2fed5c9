#pragma once

// The cells of the older map: 240 by 960 cells of 426 by 312 map units, rows half a cell apart and odd rows shifted
// half a cell to the right. Unlike the game's own model, the pick of a cell also weighs neighbours outside the grid.

#include <vector>

namespace brisolt::grid {

inline constexpr int sz_x = 240;
inline constexpr int sz_y = 960;
inline constexpr double area_width = 426;
inline constexpr double area_height = 312;

struct MapPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

struct CellPick {
  double x = 0;  ///< The centre of the cell, in map units.
  double y = 0;
  int sub = 5;
  friend bool operator==(const CellPick&, const CellPick&) = default;
};

/// The centre of the cell at that column and row.
MapPoint get_pos_seg(int x, int y);
/// The centre plus the offset of the sub-position: 1 left, 2 up, 3 down, 4 right, 5 the centre.
MapPoint get_pos_map(int x, int y, int sub);
/// The sub-position of an offset from a cell's centre.
int get_sub(double dx, double dy);
/// The cell under a map point, and the sub-position of the point in it.
CellPick get_cur_seg(double x, double y);

/// The twelve picks of the tool's run: a point 100 units left of the centre of each cell of rows 1 to 4 and columns 1
/// to 3, row by row.
std::vector<CellPick> example_picks();

}  // namespace brisolt::grid
