#pragma once

#include <optional>

#include "world/rules/world_grid.h"

namespace brisolt {

/// Keeps the terrain of the world, which is not built until somebody looks at it.
class dbMap {
 public:
  const WorldGrid& grid() {
    if (!grid_) grid_.emplace();
    return *grid_;
  }

 private:
  std::optional<WorldGrid> grid_;
};

}  // namespace brisolt
