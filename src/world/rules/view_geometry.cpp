/*
 * Works out zoom limits, the placing of pictures over an area, and which part of the world to
 * cover around a centre. Cell windows are clamped to the grid, while pixel zones may reach past
 * the world's edge.
 */
#include "world/rules/view_geometry.h"

namespace brisolt {
namespace {

constexpr Size half_cell{AREA.width / 2.0, AREA.height / 2.0};

}  // namespace

int ZoomRange::percent_of(double zoom) const {
  // Without the nudge, a zoom that came from a whole percent could read as the one below it.
  constexpr double nudge = 1e-9;
  // The cast cuts off the fraction, so 28.9999999999 would read as 28 without the nudge.
  return static_cast<int>((held(zoom) - min) / (max - min) * 100 + nudge);
}

double ZoomRange::at_percent(int percent) const { return held(min + percent * (max - min) / 100); }

ZoomRange world_zoom_range(double screen_width) {
  const double one_cell_across = screen_width / AREA.width;
  // At the lower limit 2.5 cells fit across the screen, at the upper about 1.33.
  return {one_cell_across * 0.4, one_cell_across * 0.75};
}

double first_world_zoom(double screen_width) { return world_zoom_range(screen_width).min * 1.45; }

Point corner_covering(const Bounds& picture, const Bounds& area) {
  Point corner{std::min(picture.left, area.left), std::min(picture.top, area.top)};
  // A picture that ends short of the area is aligned to its right edge: one from -50 to 50 over 0
  // to 80 moves to -20. The picture must be at least as large as the area to cover it.
  if (picture.right <= area.right) corner.x = area.right - picture.width();
  if (picture.bottom <= area.bottom) corner.y = area.bottom - picture.height();
  return corner;
}

Bounds world_cover(Size screen, double zoom) {
  return {-half_cell.width * zoom, -half_cell.height * zoom, screen.width + half_cell.width * zoom, screen.height};
}

CellWindow tile_window(int column, int row) {
  constexpr int columns_aside = 7;
  constexpr int rows_aside = 33;
  // Clamps the centre, not the ends, so the window keeps its 15 by 67 cells at an edge: column 3
  // becomes 8 and spans 1 to 15.
  column = std::clamp(column, 1 + columns_aside, WorldGrid::width - columns_aside);
  row = std::clamp(row, 1 + rows_aside, WorldGrid::height - rows_aside);
  return {column - columns_aside, column + columns_aside, row - rows_aside, row + rows_aside};
}

Bounds visible_zone(Point centre, Size screen) {
  constexpr double screens_aside = 1.5;
  const double buffer_x = std::floor(screen.width + half_cell.width) * screens_aside;
  const double buffer_y = std::floor(screen.height + half_cell.height) * screens_aside;
  return {centre.x - buffer_x, centre.y - buffer_y, centre.x + buffer_x, centre.y + buffer_y};
}

Point overview_point(int column, int row) {
  constexpr double margin = 386;
  constexpr Size cell{4.64, 1.68125};
  // Cell (100, 200) lands at (850, 722.25).
  return {cell.width * column + margin, cell.height * row + margin};
}

}  // namespace brisolt
