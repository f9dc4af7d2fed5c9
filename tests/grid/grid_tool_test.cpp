#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/helpers/file_tools.h"
#include "engine/base/files.h"
#include "grid/cell_geometry.h"
#include "grid/stored_grid.h"

namespace brisolt::grid {
namespace {

TEST(CellGeometry, PlacesCellsAndSubPositions) {
  EXPECT_EQ(get_pos_seg(1, 1), (MapPoint{639, 156}));
  EXPECT_EQ(get_pos_seg(1, 2), (MapPoint{426, 312}));
  EXPECT_EQ(get_pos_map(1, 2, 1), (MapPoint{319.5, 312}));
  EXPECT_EQ(get_pos_map(1, 2, 3), (MapPoint{426, 390}));
  struct Case {
    double dx, dy;
    int sub;
  };
  for (const Case& one : {Case{0, 0, 5}, Case{50, 20, 5}, Case{-200, 0, 1}, Case{0, -150, 2}, Case{0, 150, 3},
                          Case{200, 0, 4}, Case{213, 156, 5}}) {
    EXPECT_EQ(get_sub(one.dx, one.dy), one.sub) << one.dx << ", " << one.dy;
  }
}

TEST(CellGeometry, APickWeighsTheNeighboursOutsideTheGrid) {
  // Left of the whole grid the first guess is column 1, but column 0 of row 2 lies nearest.
  EXPECT_EQ(get_cur_seg(10, 312), (CellPick{0, 312, 5}));
}

TEST(GridTool, WorksThroughItsTwelveExamplePicks) {
  // A point 100 left of a cell's centre lies nearer to it than to any neighbour, and in its left quarter: rows 1 to 4,
  // and in each the columns 1 to 3, odd rows shifted half a cell to the right.
  const std::vector<CellPick> expected{
      {639, 156, 1}, {1065, 156, 1}, {1491, 156, 1}, {426, 312, 1}, {852, 312, 1}, {1278, 312, 1},
      {639, 468, 1}, {1065, 468, 1}, {1491, 468, 1}, {426, 624, 1}, {852, 624, 1}, {1278, 624, 1},
  };
  EXPECT_EQ(example_picks(), expected);
}

TEST(GridTool, EachRunAppendsOneMoreCopyOfTheGrid) {
  const auto folder = std::filesystem::temp_directory_path() / "brisolt_grid_tool_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto grid = stored_grid();
  ASSERT_EQ(grid.size(), static_cast<std::size_t>(sz_y));
  ASSERT_EQ(grid.front().size(), static_cast<std::size_t>(sz_x));
  for (int run = 0; run < 2; ++run) ASSERT_TRUE(file_tools::save_file(encode(grid), folder / "map.json"));

  const std::string text = *files::read(folder / "map.json");
  const auto first_end = text.find('\n');
  ASSERT_NE(first_end, std::string::npos);
  EXPECT_EQ(text.substr(first_end + 1), text.substr(0, first_end + 1));
  const auto decoded = nlohmann::json::parse(text.substr(0, first_end));
  EXPECT_EQ(decoded.get<std::vector<std::vector<int>>>(), grid);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace brisolt::grid
