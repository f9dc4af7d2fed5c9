#pragma once

#include "core/state/record.h"

namespace brisolt {

struct Config;
struct Reference;

/// An order of more than ten takes the time and the price of one more.
constexpr Amount counted_amount(Amount count) { return count > 10 ? count + 1 : count; }

/// How long a school of that speed trains `count` units whose `speed_create` is `unit_speed`, with the forges, the
/// bonuses and the commander's skill. 0 for a school without a speed.
Seconds get_time_create_unit(const Config& config, const Reference& reference, double bld_speed, double unit_speed,
                             Amount count);

}  // namespace brisolt
