/*
 * Compares the holdings before and after a claim, keeps what grew and recasts it for display.
 * `gains_of` leaves `things` empty; `thing_gains` computes a table of that type. `gems_to_items`
 * changes finished gains in place, so it comes after `gains_of`. The level functions stand apart
 * and use none of this.
 */
#include "economy/rewards/rules/gift_gains.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/state/reference_rows.h"

namespace brisolt {

Gains gains_of(const Resources& new_res, const Resources& old_res, const ItemCounts& new_items,
               const ItemCounts& old_items) {
  Gains gains;
  for (const auto& [key, amount] : new_res) {
    if (amount > old_res.of(key)) gains.resources[key] = amount - old_res.of(key);
  }
  for (const auto& [id, count] : new_items) {
    const Amount* held = old_items.get(id);
    if (!held) {
      gains.items[id] = count;
    } else if (count > *held) {
      gains.items[id] = count - *held;
    }
  }
  return gains;
}

Table<ThingId, Amount> thing_gains(const Table<ThingId, Amount>& new_list, const Table<ThingId, Amount>& old_list) {
  Table<ThingId, Amount> gains;
  for (const auto& [id, count] : new_list) {
    const Amount gained = count - old_list.of(id);
    if (gained > 0) gains[id] = gained;
  }
  return gains;
}

void gems_to_items(Gains& gains) {
  using Gem = std::pair<std::string_view, ItemId>;
  constexpr std::array gems{Gem{"stone_green", -3}, Gem{"stone_blue", -2}, Gem{"stone_red", -1}};
  for (const auto& [key, id] : gems) {
    const auto found = gains.resources.find(key);
    if (found == gains.resources.end()) continue;
    // Added, not assigned, so that a gain already under this id is kept. The amount is read before
    // `erase` makes the iterator invalid.
    gains.items[id] += found->second;
    gains.resources.erase(found);
  }
}

int level_of_experience(const Table<int, LevelRow>& levels, Amount exp) {
  for (const auto& [level, row] : levels) {
    // With thresholds of 100 and 300 for levels 1 and 2, 99 gives 1, 100 gives 2 and 300 gives 0.
    if (row.exp > exp) return level;
  }
  return 0;
}

int skill_points_of(int level) {
  if (level >= 20) return 3;
  return level >= 15 ? 2 : 1;
}

}  // namespace brisolt
