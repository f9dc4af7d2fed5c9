#pragma once

#include "core/state/table.h"

namespace brisolt {

/// Which table a backpack is weighed with: the army window's, where the gems weigh 1, or the group window's, where
/// they weigh 5.
enum class Weights { army, group };

/// What one unit of the resource weighs; 0 for a key that the table lacks.
Amount resource_weight(Weights table, std::string_view resource);
/// The weight of all that a backpack holds.
Amount backpack_load(Weights table, const Resources& back_pack);
/// What an army of the group can carry: 11 for each unit, raised by the viewer's `bonus_percent`.
Amount group_capacity(Amount units, double bonus_percent);
/// How much of the bar a load fills: all of it once the load reaches the capacity, an empty capacity included.
double load_share(Amount load, Amount capacity);

/// Rates an enemy's `power` against the player's `own` power.
enum class EnemyRating { weak, medium, strong };
EnemyRating rate_enemy(double own, double power);

}  // namespace brisolt
