#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

/// A unit in a numbering of its own, which is not that of `client_base`.
struct UnitRecord {
  int id = 0;
  std::string_view name;
  int building = 0;  ///< The type of its school.
  int min_buildLevel = 0;
  Table<std::string, double> price;
  double speed_create = 0;
  Table<std::string, double> upkeep{{"food", 1.2}};
  int attack = 1;
  int defense = 1;
  int health = 1;
};

const std::vector<UnitRecord>& libUnits();

}  // namespace brisolt
