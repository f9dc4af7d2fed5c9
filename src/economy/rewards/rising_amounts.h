#pragma once

#include "core/state/table.h"

namespace brisolt {

class Game;

/// What a reward changed, one amount after another in the middle of the screen: gains in green, losses in red. Only
/// keys held before and after count. The amounts lie above every screen and outlive the one that raised them.
void float_differences(Game& game, const Resources& new_res, const Resources& old_res, const ItemCounts& new_items,
                       const ItemCounts& old_items);

}  // namespace brisolt
