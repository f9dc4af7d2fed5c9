/*
 * Converts between map points and places in the staggered grid, and reads from a cell's value what
 * terrain it has and where an army may stand. A point becomes a cell by a rough guess that is
 * refined among its neighbours, then a place within that cell by its offset from the centre. The
 * way back adds the place's offset to the centre.
 */
#include "world/rules/lib_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brisolt::libWORLD {
namespace {

constexpr double kCentreReach = 0.1 * AREA.width + 0.1 * AREA.height;

/// Clamps before it converts, so that a wild coordinate from the wire cannot overflow.
int first_guess(double coordinate, double step, int count) {
  const double index = std::floor(coordinate / step);
  // NaN fails the comparison and so also gives 1.
  return index >= 1 ? static_cast<int>(std::min<double>(index, count)) : 1;
}

double walking_distance(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

SubPosition sub_position(Point point, Point centre) {
  const double u = (point.x - centre.x) / AREA.width;
  const double v = (point.y - centre.y) / AREA.height;
  // Within 67.2 pixels, counted along both axes, the centre wins, as it does exactly on a
  // diagonal. Elsewhere the diagonals part the cell in four: 100 to the left and 20 down gives u =
  // -0.23 and v = 0.08, hence left.
  if (walking_distance(point, centre) <= kCentreReach || u == v || u == -v) return SubPosition::centre;
  if (u + v < 0) return u < v ? SubPosition::left : SubPosition::top;
  return u < v ? SubPosition::bottom : SubPosition::right;
}

}  // namespace

Point offset_of(SubPosition sub) {
  switch (sub) {
    case SubPosition::left: return {-AREA.width / 4.0, 0};
    case SubPosition::top: return {0, -AREA.height / 4.0};
    case SubPosition::bottom: return {0, AREA.height / 4.0};
    case SubPosition::right: return {AREA.width / 4.0, 0};
    case SubPosition::centre: break;
  }
  return {};
}

Segment get_params_pos_seg(double x, double y) {
  const int near_column = first_guess(x, AREA.width, WorldGrid::width);
  const int near_row = first_guess(y, AREA.height / 2.0, WorldGrid::height);
  // This guess stands only if no distance is finite; being clamped, it is always a cell of the
  // grid.
  Segment best{.column = near_column, .row = near_row, .centre = get_global_pos_seg(near_column, near_row)};
  double least = std::numeric_limits<double>::infinity();
  for (int column = near_column - 1; column <= near_column + 1; ++column) {
    for (int row = near_row - 1; row <= near_row + 1; ++row) {
      const Point centre = get_global_pos_seg(column, row);
      // The guess ignores the stagger, so neighbours are tried too. Point (500, 200) starts at
      // column 1, row 1, which is 364 away, but row 2 is only 120 away and wins. On a tie the
      // lower column, then the lower row, is kept.
      if (WorldGrid::contains(column, row) && walking_distance({x, y}, centre) < least) {
        least = walking_distance({x, y}, centre);
        best = {.column = column, .row = row, .centre = centre};
      }
    }
  }
  best.sub = sub_position({x, y}, best.centre);
  return best;
}

AreaParams get_area_params(const WorldGrid& MAP, int column, int row) {
  const int value = MAP.cell(column, row);
  // The remainder is the tile number and must be one that the tile list holds; the value is passed
  // on whole, so that callers can still tell a covered cell.
  return {AREA.tile(static_cast<TileNumber>(value % WorldGrid::kCovered)), value};
}

AvailMask get_avail_mask(const WorldGrid& MAP, int column, int row) {
  const auto [tile, value] = get_area_params(MAP, column, row);
  // A covered cell offers no place at all, whatever its terrain would allow.
  if (value > WorldGrid::kCovered) return {};
  return {tile.flags.B, std::ranges::count(tile.flags.B, 0) == 0};
}

Point get_pos_map(CellPlace& place) {
  // Written back to the caller, whose column and row then match the point returned.
  place.x = std::clamp(place.x, 1, WorldGrid::width);
  place.y = std::clamp(place.y, 1, WorldGrid::height);
  const Point centre = get_global_pos_seg(place.x, place.y);
  const Point offset = offset_of(place.sub);
  return {centre.x + offset.x, centre.y + offset.y};
}

}  // namespace brisolt::libWORLD
