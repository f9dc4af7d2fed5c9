#pragma once

#include "engine/base/geometry.h"
#include "world/rules/lib_world.h"

namespace brisolt {

struct ZoomRange {
  double min = 1;
  double max = 1;

  double held(double zoom) const { return std::clamp(zoom, min, max); }
  /// A zoom as a slider's value from 0 to 100, and back.
  int percent_of(double zoom) const;
  double at_percent(int percent) const;
};

/// How far the gestures zoom the world map, and its zoom until the player has chosen one.
ZoomRange world_zoom_range(double screen_width);
double first_world_zoom(double screen_width);

/// Where the top-left corner of a `picture` must go for it to cover `area`. Where it is too small for that, it keeps to
/// the right and the bottom, unless it stuck out there.
Point corner_covering(const Bounds& picture, const Bounds& area);

/// The part of the screen that the world must cover: its ragged left, top and right edges stay out of sight.
Bounds world_cover(Size screen, double zoom);

/// A block of cells, both ends included.
struct CellWindow {
  int first_column = 1;
  int last_column = 0;
  int first_row = 1;
  int last_row = 0;

  bool has_column(int column) const { return column >= first_column && column <= last_column; }
  bool has_row(int row) const { return row >= first_row && row <= last_row; }
  friend bool operator==(const CellWindow&, const CellWindow&) = default;
};

/// The cells whose terrain is kept while the view is on this one. It is always whole, and inside the grid.
CellWindow tile_window(int column, int row);

/// The map pixels whose objects the server is asked for. It does not depend on the zoom.
Bounds visible_zone(Point centre, Size screen);

/// Where a cell lies on the overview picture, in that picture's pixels.
Point overview_point(int column, int row);

}  // namespace brisolt
