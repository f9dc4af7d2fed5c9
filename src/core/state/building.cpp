/*
 * Searches the buildings one by one in the table's order, by slot or by kind.
 */
#include "core/state/building.h"

#include <algorithm>

namespace brisolt {

const Building* Buildings::at_slot(int slot) const {
  const auto found = std::ranges::find(*this, slot, [](const auto& entry) { return entry.second.slot; });
  return found == end() ? nullptr : &found->second;
}

const Building* Buildings::named(std::string_view name) const {
  const auto found = std::ranges::find_if(*this, [&](const auto& entry) { return entry.second.name == name; });
  return found == end() ? nullptr : &found->second;
}

int Buildings::level_of(std::string_view name) const {
  const Building* building = named(name);
  // With one farm of level 3 under id 5 and another of level 7 under id 9, this gives 3.
  return building ? building->level : 0;
}

}  // namespace brisolt
