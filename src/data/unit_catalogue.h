#pragma once

#include <optional>
#include <string>

#include "core/state/table.h"

namespace brisolt {

struct CatalogueUnit {
  int school = 0;    ///< The type of the building that trains it.
  std::string icon;  ///< With `image`: below "units/", without the ending.
  std::string image;
  std::string title_key;  ///< Of its name among the texts.
};

/// Every kind of unit that the player can train.
const Table<UnitId, CatalogueUnit>& client_base();
/// Nothing for a building that is no school.
std::optional<UnitId> first_unit_of(int school);

}  // namespace brisolt
