#pragma once

#include <string>
#include <string_view>

#include "core/state/skills.h"

namespace brisolt {

struct SkillParams {
  std::string img;
  int max = 5;        ///< Points.
  int increment = 0;  ///< Percent for each point.
};

/// The commander's skills that have a bonus, by id.
const Table<std::string, SkillParams>& skill_params();

/// Percent. 0 for a skill that is not learned or has no bonus.
double skill_bonus(const Skills& skills, std::string_view id);

}  // namespace brisolt
