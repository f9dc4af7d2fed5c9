#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

/// Which units a school unlocks at which level, and at what price. Every list has one entry for each tier.
struct UnitBuilding {
  std::string_view type = "units";
  std::string title_key;
  std::vector<int> lvls;
  int max_lvl = 0;                ///< The number of tiers.
  Table<std::string, int> units;  ///< The tier of each unit class.
  /// By resource. The grades of metal and cloth stand as "metal.rude" and the like.
  Table<std::string, std::vector<Amount>> buy;
};

/// By kind of building.
const Table<std::string, UnitBuilding>& town_obj();

}  // namespace brisolt
