#pragma once

#include "core/state/world_state.h"
#include "engine/base/geometry.h"

namespace brisolt {

/// The older map screen shows the world at one scale, as a field of cells some seven screens wide and tall around the
/// cell that it stands on. The field is rebuilt whenever a drag ends.
struct OlderField {
  int x_count = 0;  ///< Columns, always odd.
  int y_count = 0;  ///< Rows, always odd.
  int x_0 = 1;      ///< The first column, kept between 1 and `x_max`.
  int y_0 = 1;
  int x_max = 1;
  int y_max = 1;
};

/// A touch that travels this far on the screen before it lifts is a drag, not a tap.
inline constexpr double older_tap_threshold = 120;

OlderField older_field(CellPos pos, Size screen);

/// Where the map layer goes, its top-left corner in screen units, for the layer to lie within the world's edges.
Point older_clamped(Point layer, Size screen);

/// The cell that the screen stands on for a map layer at `layer`: the one under the screen's centre.
CellPos older_position(Point layer, Size screen);

/// The map pixels whose objects the server is asked for, around `centre`.
Bounds older_zone(Point centre, Size screen);

/// Whether a tile that covers `on_screen` stays in the field: it may lie three and a half screens beyond each edge.
bool older_tile_kept(const Bounds& on_screen, Size screen);

/// Whether a touch at height `y` may drag the map: not in the bottom strip of the bars, nor below the chat's top part
/// while the chat is open.
bool older_drags(double y, bool is_chat, Size screen);

/// The sky's wind after a change: `drawn` (1 to 4) where it differs from `current`, else the direction that follows
/// `drawn`, so that the wind always turns. Without a draw (`drawn` 0) the directions follow each other in turn.
int older_wind_turn(int current, int drawn);

}  // namespace brisolt
