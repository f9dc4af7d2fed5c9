#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/reference_rows.h"
#include "core/state/table.h"
#include "town/rules/building_times.h"

namespace brisolt {

struct Config;
struct Reference;

/// An order of more than ten takes the time and the price of one more.
constexpr Amount counted_amount(Amount count) { return count > 10 ? count + 1 : count; }

/// How long a school of that speed trains `count` units whose `speed_create` is `unit_speed`, with the forges, the
/// bonuses and the commander's skill. 0 for a school without a speed.
Seconds get_time_create_unit(const Config& config, const Reference& reference, double bld_speed, double unit_speed,
                             Amount count);

/// The items that shorten a school's order, from five minutes to eight hours.
inline constexpr std::array<SpeedUp, 6> unit_speed_ups{
    {{111, 300}, {112, 600}, {113, 1200}, {114, 3600}, {115, 10800}, {116, 28800}}};

/// The most that one order of that school may hold.
constexpr Amount largest_order(int school) { return school == 8 ? 160 : 1600; }

/// From 1 to 4: by how much food becomes dearer for a player who has that many units of the school.
int get_k_food(Amount count, int school);

/// The price of an order. Forges lower all of it but the food.
Resources recruiting_cost(const Config& config, const Reference& reference, const UnitRow& unit, Amount count,
                          int food_factor);

/// What dismissing `count` units gives back: half the price of the counted amount, in whole units.
Resources dismissal_refund(const UnitRow& unit, Amount count);

// The order box. Its amount is a whole number from 0 to the school's `largest_order`.

/// A step of -100, -10, +10 or +100. None leads out of the bounds, and none starts at a bound it points to.
Amount step_amount(Amount amount, Amount step, Amount largest);
/// A typed amount goes up until its digits hold a 0, ten steps at most, and is then capped: 7 gives 10, 105 stays.
Amount typed_amount(Amount amount, Amount largest);
/// The amount that a typed text stands for, capped; nothing for a text that is no whole number of at least 1.
std::optional<Amount> amount_to_send(std::string_view text, Amount largest);

/// A unit kind as a school offers it.
struct RecruitEntry {
  UnitRow unit;
  bool order = false;  ///< Whether the school's level unlocks it.
};

/// The units that one school trains, by id, and the one to show first.
class RecruitList {
 public:
  /// For a school of that type and level. The first unit shown is the last of those unlocked from the start, or the
  /// last of all when even the first is locked.
  void create_base(const Reference& reference, int type, int level);
  void clear();

  const std::vector<RecruitEntry>& units_base() const { return units_base_; }
  std::size_t active_unit() const { return active_unit_; }  ///< Counted from 0.
  bool empty() const { return units_base_.empty(); }

 private:
  std::vector<RecruitEntry> units_base_;
  std::size_t active_unit_ = 0;
};

}  // namespace brisolt
