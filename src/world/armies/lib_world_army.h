#pragma once

#include <string>

#include "core/component.h"
#include "core/state/record.h"

namespace brisolt {

class libWorldArmy final : public Component {
 public:
  using ByArmy = std::map<Id, Amount>;
  using Component::Component;

  void update_army(const Json&);
  void update_load(const ByArmy&);
  void update_wounded(const ByArmy&);
  void update_state(const ByArmy&);
  void update_time(const ByArmy&);
};

}  // namespace brisolt
