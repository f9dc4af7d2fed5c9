#pragma once

#include <optional>
#include <string>

#include "core/state/table.h"

namespace brisolt {

/// A kind of building on the world map.
struct WorldBuildingKind {
  enum class Type { castles, mining };

  Type type = Type::castles;
  std::string file;
  int size = 1;  ///< Its side, in cells.
  std::optional<int> lvl;
  bool unik = false;      ///< The world has only one.
  std::string title_key;  ///< Empty for a kind without a name.
};

const Table<std::string, WorldBuildingKind>& Builds();
/// How many kinds are not `unik`.
int builds_count();

}  // namespace brisolt
