#pragma once

#include <string>

#include "core/component.h"
#include "core/state/army.h"

namespace brisolt {

class libWorldArmy final : public Component {
 public:
  using Component::Component;

  void update_army(const Json&);
  void update_load(const Table<Id, double>&);
  void update_wounded(const Table<Id, Amount>&);
  void update_state(const Table<Id, ArmyState>&);
  void update_time(const Table<Id, Seconds>&);
};

}  // namespace brisolt
