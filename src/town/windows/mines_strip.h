#pragma once

#include <span>

#include "ui/kit/pane.h"

namespace brisolt {

/// The big mines that add to a guild's output, side by side. `mines` holds each one's type and then its percentage.
void draw_mines_strip(Game& game, const Pane& pane, std::span<const double> mines);

}  // namespace brisolt
