// Appends the older map's stored grid to "map.json" in the given folder, and works through the cell geometry's
// example picks.

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/helpers/file_tools.h"
#include "grid/cell_geometry.h"
#include "grid/stored_grid.h"

// NOLINTNEXTLINE(bugprone-exception-escape): what nothing catches ends the tool with its message.
int main(int argc, char** argv) {
  CLI::App app("Writes the older map's grid as JSON.");
  std::filesystem::path folder = ".";
  app.add_option("folder", folder, "Where map.json is written");
  CLI11_PARSE(app, argc, argv);

  using namespace brisolt;
  if (!file_tools::save_file(grid::encode(grid::stored_grid()), folder / "map.json")) {
    std::cerr << "map.json could not be written\n";
    return 1;
  }
  for (const grid::CellPick& pick : grid::example_picks()) {
    std::cout << pick.x << ' ' << pick.y << ' ' << pick.sub << '\n';
  }
  return 0;
}
