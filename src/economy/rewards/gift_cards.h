#pragma once

// What the gift card and the level-up card have in common.

#include <string>

#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// The picture of a gained resource.
std::string resource_picture(const std::string& key);
/// The same on a reward card, where rubies show as a heap of them.
std::string card_resource_picture(const std::string& key);
/// The picture of a gained item, after `search_item`; the placeholder's name for one the game does not know.
std::string item_picture(const Game& game, ItemId id);
/// The "x" and the count, in the reading order of the language.
std::string count_text(const Game& game, Amount count);

/// Where the n-th of `total` entries of a row stands, as offsets from the row's middle in widths of an entry: one in
/// the middle, two side by side, a third under the first two, and further ones to the right.
Point place_in_row(int n, int total);

}  // namespace brisolt
