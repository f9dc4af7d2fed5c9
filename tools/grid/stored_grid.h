#pragma once

#include <string>
#include <vector>

namespace brisolt::grid {

/// The older map's terrain: 960 rows of 240 tile numbers, the world's tiles taken at every second column and row.
std::vector<std::vector<int>> stored_grid();

/// One JSON array of rows, each an array of numbers.
std::string encode(const std::vector<std::vector<int>>& rows);

}  // namespace brisolt::grid
