/*
 * Works out which column and cell a gift belongs to and whether its level is reached.
 */
#include "events/rules/drop_event.h"

#include <algorithm>

namespace brisolt::drop {

std::optional<Place> place_of_gift(int gift) {
  const int index = gift - 411;
  if (index < 0 || index >= columns * cells) return std::nullopt;
  // Gifts run upwards within a column: 414 has index 3, so column 2, cell 3.
  return Place{.column = index / cells + 1, .cell = cells - index % cells};
}

bool gift_reached(int gift, const ItemCounts& items) {
  const auto place = place_of_gift(gift);
  return place && items.of(level_item(place->column)) >= threshold_of(place->cell);
}

Amount poured(Amount level) { return std::min(total, std::max<Amount>(level, 0) + pour_step); }

}  // namespace brisolt::drop
