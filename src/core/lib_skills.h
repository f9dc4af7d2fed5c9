#pragma once

#include <string_view>

#include "core/component.h"
#include "core/load_step.h"

namespace brisolt {

/// The commander's skills, as the rest of the game sees them.
class libSkills final : public Component {
 public:
  using Component::Component;

  /// Percent. Rules that have no game at hand ask `skill_bonus`.
  double getBonus(std::string_view skill_id) const;
  void getSkillsFromServer(const LoadStep& step = {});
};

}  // namespace brisolt
