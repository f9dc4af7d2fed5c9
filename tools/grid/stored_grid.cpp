/*
 * Samples the world's tiles into a smaller grid and turns that grid into JSON text.
 */
#include "grid/stored_grid.h"

#include <fmt/format.h>

#include "grid/cell_geometry.h"
#include "world/rules/world_grid.h"

namespace brisolt::grid {

std::vector<std::vector<int>> stored_grid() {
  const WorldGrid world;
  std::vector<std::vector<int>> rows(sz_y, std::vector<int>(sz_x));
  for (int row = 0; row < sz_y; ++row) {
    for (int column = 0; column < sz_x; ++column) {
      // Odd coordinates are read, from (1, 1) to (479, 1919); the remainder keeps each number
      // below `kCovered`.
      rows[row][column] = world.cell(2 * column + 1, 2 * row + 1) % WorldGrid::kCovered;
    }
  }
  return rows;
}

std::string encode(const std::vector<std::vector<int>>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  // No spaces are written: two rows give "[[1,2],[3,4]]".
  for (const auto& row : rows) lines.push_back(fmt::format("[{}]", fmt::join(row, ",")));
  return fmt::format("[{}]", fmt::join(lines, ","));
}

}  // namespace brisolt::grid
