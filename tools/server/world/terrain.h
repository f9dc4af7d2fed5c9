#pragma once

#include "core/state/world_state.h"

namespace brisolt::server {

/// The cell that a map point lies in. A point outside the world gives a cell on its edge.
CellPos cell_of(Point point);
Point centre_of(CellPos cell);

bool is_in_the_world(Point point);
/// Whether the whole cell is level land that no fort or big mine covers.
bool is_open_ground(CellPos cell);

}  // namespace brisolt::server
