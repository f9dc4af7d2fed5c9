#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/building.h"

namespace brisolt {

struct Reference;

/// A kind of building that is offered for an empty slot.
struct CreationRow {
  int type = 0;
  std::string name;
  int slot = 0;
  int min_level = 0;       ///< Of the castle.
  int max_count = 0;       ///< The most that a town may have.
  bool flag_level = true;  ///< The castle is high enough.
  bool flag_count = true;  ///< The town has room for another.

  bool available() const { return flag_level && flag_count; }
};

/// What the slot takes, the available kinds first. The market is never offered.
std::vector<CreationRow> creation_list(const Buildings& buildings, const Reference& reference, int slot);

/// The row, counted from 1, that a special task points at in the list of that slot; 0 for none.
int row_of_task(std::string_view task, int slot);

}  // namespace brisolt
