#pragma once

#include <string>

#include "core/state/table.h"

namespace brisolt {

struct Formation {
  /// By "all", "melee", "range" or a unit class.
  using Percentages = Table<std::string, int>;

  int required = 1;  ///< The level needed.
  Percentages defense;
  Percentages buff;
  std::string title_key;
};

/// The ten battle formations.
const Rows<Formation>& formations();

}  // namespace brisolt
