/*
 * Works out the time and price of a school's orders, the refund for dismissed units, the amounts
 * the order box accepts and the units on offer. Time, price and refund all go through
 * counted_amount, and the first two also through forge_boosts, so they stay in step. A RecruitList
 * must be cleared before it is filled again, because create_base appends.
 */
#include "military/rules/recruiting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/helpers/whole_numbers.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/skill_params.h"

namespace brisolt {
namespace {

/// Keeps absurd figures within what `Seconds` can hold.
constexpr double longest_time = 1e12;

// One entry for each forge; a level without an upgrade row adds none.
std::vector<UpgradeRow::Boost> forge_boosts(const Config& config, const Reference& reference) {
  std::vector<UpgradeRow::Boost> boosts;
  for (const auto& [id, building] : config.buildings) {
    if (building.name != "forge") continue;
    if (const UpgradeRow* row = reference.upgrade(building.name, building.level)) boosts.push_back(row->boost);
  }
  return boosts;
}

/// The number of a school's units from which food is dearer. It rises again with every further half of this.
Amount food_threshold(int school) {
  switch (school) {
    case 5:
    case 7: return 20'000;
    case 6: return 10'000;
    case 8: return 1000;
    default: return 1;
  }
}

double speed_up_percent(const Config& config, const Reference& reference) {
  double percent = 0;
  for (const auto& boost : forge_boosts(config, reference)) percent += boost.speed;
  return percent + config.bonus.sum_of("hiringSoldiers") + skill_bonus(config.skills, "boost_recruite1");
}

}  // namespace

// At speed 2, 20 units of speed 10 count as 21 and take 105; speed-ups of 50 percent in all bring
// that to 70.
Seconds get_time_create_unit(const Config& config, const Reference& reference, double bld_speed, double unit_speed,
                             Amount count) {
  if (bld_speed <= 0) return 0;
  const double base = std::floor(static_cast<double>(counted_amount(count)) / bld_speed * unit_speed);
  const double time = std::floor(base / (1 + speed_up_percent(config, reference) / 100));
  return time > 0 ? static_cast<Seconds>(std::min(time, longest_time)) : 0;
}

// With a threshold of 10,000 the factor is 1 at 9,999, 2 at 10,000, 3 at 15,000 and 4 from 20,000.
int get_k_food(Amount count, int school) {
  const Amount threshold = food_threshold(school);
  if (count < threshold) return 1;
  return static_cast<int>(std::min<Amount>(2 + (count - threshold) / std::max<Amount>(threshold / 2, 1), 4));
}

Resources recruiting_cost(const Config& config, const Reference& reference, const UnitRow& unit, Amount count,
                          int food_factor) {
  Resources cost;
  for (const auto& [resource, price] : unit.price) {
    if (price <= 0) continue;
    double amount = price * static_cast<double>(counted_amount(count));
    if (resource == "food") {
      amount *= food_factor;
    } else {
      // Forges apply one after another, rounding up each time: two of 25 percent turn 100 into 80,
      // then 64.
      for (const auto& boost : forge_boosts(config, reference)) amount = std::ceil(amount / (1 + boost.price / 100));
    }
    cost[resource] = to_whole(amount);
  }
  return cost;
}

Resources dismissal_refund(const UnitRow& unit, Amount count) {
  Resources refund;
  for (const auto& [resource, price] : unit.price) {
    if (price > 0) refund[resource] = to_whole(price / 2 * static_cast<double>(counted_amount(count)));
  }
  return refund;
}

Amount step_amount(Amount amount, Amount step, Amount largest) {
  if (step > 0) return amount < largest ? std::min(amount + step, largest) : amount;
  return amount > 0 ? std::max<Amount>(amount + step, 0) : amount;
}

Amount typed_amount(Amount amount, Amount largest) {
  amount = std::max<Amount>(amount, 0);
  // Ten steps suffice, since one of any ten successive numbers ends in 0.
  for (int raise = 0; raise < 10 && std::to_string(amount).find('0') == std::string::npos; ++raise) ++amount;
  return std::min(amount, largest);
}

std::optional<Amount> amount_to_send(std::string_view text, Amount largest) {
  Amount amount = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  // Refuses trailing characters, as in "12a", and numbers too large for Amount.
  if (error != std::errc{} || end != text.data() + text.size() || amount < 1) return std::nullopt;
  return std::min(amount, largest);
}

void RecruitList::create_base(const Reference& reference, int type, int level) {
  for (const UnitRow& unit : reference.units) {
    if (unit.building == type) units_base_.push_back({.unit = unit, .order = unit.min_buildLevel <= level});
  }
  std::ranges::sort(units_base_, {}, [](const RecruitEntry& entry) { return entry.unit.id; });
  // Counts the unlocked units before the first locked one; those behind it do not matter.
  const auto locked = std::ranges::find(units_base_, false, &RecruitEntry::order);
  const auto unlocked = locked - units_base_.begin();
  // With 3 of 5 unlocked this gives 2, with none 4. An empty list gives 0 instead of wrapping
  // around.
  active_unit_ =
      unlocked > 0 ? static_cast<std::size_t>(unlocked - 1) : std::max<std::size_t>(units_base_.size(), 1) - 1;
}

void RecruitList::clear() {
  units_base_.clear();
  active_unit_ = 0;
}

}  // namespace brisolt
