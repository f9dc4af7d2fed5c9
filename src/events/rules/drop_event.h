#pragma once

#include <array>
#include <optional>

#include "core/state/table.h"

namespace brisolt::drop {

/// The bottle that is poured, and what one pour raises a column by.
inline constexpr ItemId bottle = 2020;
inline constexpr Amount pour_step = 5;
inline constexpr Amount total = 100;
inline constexpr int columns = 3;
inline constexpr int cells = 3;

/// Cell 1 is the highest on the vessel and opens last.
inline constexpr std::array<Amount, cells> thresholds{100, 50, 25};

/// The item whose count is the column's level; columns count from 1, from the left.
constexpr ItemId level_item(int column) { return 4000 + column; }
/// The gift of a cell: 411 to 413 for the first column's 25, 50 and 100, and so on.
constexpr int gift_of(int column, int cell) { return 410 + (column - 1) * cells + (cells + 1 - cell); }
constexpr Amount threshold_of(int cell) { return thresholds[static_cast<std::size_t>(cell - 1)]; }

/// The column and cell of one of the nine gifts.
struct Place {
  int column;
  int cell;
};
std::optional<Place> place_of_gift(int gift);

/// Whether the levels that the player holds have reached the gift's cell. False for any other gift.
bool gift_reached(int gift, const ItemCounts& items);

/// What a pour leaves the column at, never above the total.
Amount poured(Amount level);

}  // namespace brisolt::drop
