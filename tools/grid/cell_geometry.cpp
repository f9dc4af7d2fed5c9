/*
 * Converts between staggered map cells and map points. `get_cur_seg` guesses a cell by division,
 * compares the centres around it by way of `get_pos_seg`, and leaves the place within the winner
 * to `get_sub`.
 */
#include "grid/cell_geometry.h"

#include <algorithm>
#include <cmath>

namespace brisolt::grid {

// Cell (1, 1) has its centre at (639, 156), and cell (1, 2) at (426, 312).
MapPoint get_pos_seg(int x, int y) { return {area_width * x + area_width / 2 * (y % 2), area_height / 2 * y}; }

MapPoint get_pos_map(int x, int y, int sub) {
  MapPoint point = get_pos_seg(x, y);
  switch (sub) {
    case 1: point.x -= area_width / 4; break;
    case 2: point.y -= area_height / 4; break;
    case 3: point.y += area_height / 4; break;
    case 4: point.x += area_width / 4; break;
    default: break;
  }
  return point;
}

int get_sub(double dx, double dy) {
  // The middle diamond reaches 42.6 + 31.2 = 73.8 units.
  if (std::abs(dx) + std::abs(dy) <= area_width / 10 + area_height / 10) return 5;
  // The signs of `k1` and `k2` tell on which side of each diagonal the offset lies: (-100, 0)
  // makes both negative, hence 1.
  const double k1 = dx / area_width - dy / area_height;
  const double k2 = dx / area_width + dy / area_height;
  if (k1 == 0 || k2 == 0) return 5;
  if (k1 < 0 && k2 < 0) return 1;
  if (k1 > 0 && k2 < 0) return 2;
  if (k1 < 0 && k2 > 0) return 3;
  return 4;
}

CellPick get_cur_seg(double x, double y) {
  // Clamping precedes the widening by one, so columns 0 and 241 can still win.
  const int column = std::clamp(static_cast<int>(std::floor(x / area_width)), 1, sz_x);
  const int row = std::clamp(static_cast<int>(std::floor(y / (area_height / 2))), 1, sz_y);
  MapPoint best;
  double least = 0;
  bool found = false;
  for (int cx = column - 1; cx <= column + 1; ++cx) {
    for (int cy = row - 1; cy <= row + 1; ++cy) {
      const MapPoint centre = get_pos_seg(cx, cy);
      const double distance = std::abs(x - centre.x) + std::abs(y - centre.y);
      // On a tie the centre met first stays.
      if (!found || distance < least) {
        best = centre;
        least = distance;
        found = true;
      }
    }
  }
  return {best.x, best.y, get_sub(x - best.x, y - best.y)};
}

std::vector<CellPick> example_picks() {
  std::vector<CellPick> picks;
  for (int row = 1; row <= 4; ++row) {
    for (int column = 1; column <= 3; ++column) {
      const MapPoint centre = get_pos_seg(column, row);
      picks.push_back(get_cur_seg(centre.x - 100, centre.y));
    }
  }
  return picks;
}

}  // namespace brisolt::grid
