#pragma once

#include "core/state/table.h"

namespace brisolt {

struct LevelRow;

/// What a claim brought: what grew between the holdings before and the totals of the reply.
struct Gains {
  Resources resources;            ///< Counted from 0 for a key not held before.
  ItemCounts items;               ///< Whole for an item not held before.
  Table<ThingId, Amount> things;  ///< Likewise.
};
Gains gains_of(const Resources& new_res, const Resources& old_res, const ItemCounts& new_items,
               const ItemCounts& old_items);

/// The things among `new_list` that grew against `old_list`, and those not held before with their whole count.
Table<ThingId, Amount> thing_gains(const Table<ThingId, Amount>& new_list, const Table<ThingId, Amount>& old_list);

/// The green, blue and red gems are shown as the items -3, -2 and -1; the violet one stays a resource.
void gems_to_items(Gains& gains);

/// The level that the experience is working towards: the first whose threshold lies above it. 0 past the last one, and
/// without a table.
int level_of_experience(const Table<int, LevelRow>& levels, Amount exp);

/// The skill points that a level brings, shown on its card.
int skill_points_of(int level);

}  // namespace brisolt
