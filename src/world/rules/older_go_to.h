#pragma once

#include <optional>
#include <string_view>

#include "core/state/world_state.h"
#include "engine/base/geometry.h"

namespace brisolt {

/// How far the older go-to dialog keeps a chosen cell from the edges of the world: about half the cells that a screen
/// of this size shows across and down, and two columns and three rows more.
CellPos older_go_to_margins(Size screen);

/// The cell that the dialog stores for what the player typed: each axis is kept within its margins.
CellPos older_go_to_cell(CellPos typed, Size screen);

/// Whether a field of the dialog may hold this text: digits only, and a number that is at most `bound`. The empty text
/// may stand while the player edits.
bool older_go_to_accepts(std::string_view text, int bound);

/// The number in a field, if it holds one above 0.
std::optional<int> older_go_to_number(std::string_view text);

}  // namespace brisolt
