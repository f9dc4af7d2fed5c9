/*
 * Adds bonus and skill percentages into one factor, then multiplies or divides by it.
 */
#include "town/rules/bonus_scaling.h"

#include <cmath>

#include "core/helpers/whole_numbers.h"
#include "core/state/config.h"
#include "data/skill_params.h"

namespace brisolt {

Amount normalize_coef(const Config& config, double amount, const Scaling& scaling) {
  double bonuses = 0;
  for (const std::string_view word : scaling.bonuses) {
    if (!word.empty()) bonuses += config.bonus.sum_of(word);
  }
  // Bonuses of 20 and a skill of 5 give 1.25: 100 becomes 125, or 80 when dividing.
  const double factor = 1 + (bonuses + skill_bonus(config.skills, scaling.skill)) / 100;
  return to_whole(std::ceil(scaling.divide ? amount / factor : amount * factor));
}

}  // namespace brisolt
