#pragma once

#include "core/state/table.h"

namespace brisolt {

struct Config;
struct Reference;
struct UnitRow;

/// An order of more than ten takes the time and the price of one more.
constexpr Amount counted_amount(Amount count) { return count > 10 ? count + 1 : count; }

/// How long a school of that speed trains `count` units whose `speed_create` is `unit_speed`, with the forges, the
/// bonuses and the commander's skill. 0 for a school without a speed.
Seconds get_time_create_unit(const Config& config, const Reference& reference, double bld_speed, double unit_speed,
                             Amount count);

/// The most that one order of that school may hold.
constexpr Amount largest_order(int school) { return school == 8 ? 160 : 1600; }

/// From 1 to 4: by how much food becomes dearer for a player who has that many units of the school.
int get_k_food(Amount count, int school);

/// The price of an order. Forges lower all of it but the food.
Resources recruiting_cost(const Config& config, const Reference& reference, const UnitRow& unit, Amount count,
                          int food_factor);

}  // namespace brisolt
