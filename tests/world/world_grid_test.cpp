/*
 * Checks the generated world grid as a whole: which tile numbers occur, where forts and mines
 * cover the ground, whether shores meet, and how block variants are drawn. The tests in the
 * fixture walk the grid from cell (1, 1) and mostly count offending cells, so one broken rule
 * gives one failure instead of thousands. A cell's value holds the tile number, with kCovered
 * added where something stands on it, so the tests take the remainder to get the tile back.
 */
#include "world/rules/world_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.h"
#include "world/rules/lib_world.h"
#include "world/rules/map_prefab.h"

namespace brisolt {
namespace {

class Grid : public testing::Test {
 protected:
  template <typename Visit>
  static void each_cell(Visit visit) {
    for (int row = 1; row <= WorldGrid::height; ++row) {
      for (int column = 1; column <= WorldGrid::width; ++column) visit(column, row);
    }
  }

  bool covered(int column, int row) const { return MAP.cell(column, row) > WorldGrid::kCovered; }

  bool wet(int column, int row, WetCorner corner) const {
    constexpr int islet = 40;
    const int tile = MAP.cell(column, row) % WorldGrid::kCovered;
    if (tile <= lake_tile(0) || tile > islet) return false;
    // Above lake_tile(0) the offset is a set of bits, one for each wet corner. From
    // lake_tile(wet_all) up to the islet limit, the whole tile counts as wet, so the bits are no
    // longer read.
    return tile >= lake_tile(wet_all) || ((tile - lake_tile(0)) & corner) != 0;
  }

  const WorldGrid MAP;
};

TEST(GridVariants, AnEntryOfZeroOrBelowDrawsItsVariantInTheOrderOfLaying) {
  // The interior block is named first in the table but laid after every edge block, so its draw comes second.
  constexpr int interior_row = 5, interior_column = 7, top_column = 12;
  WorldGrid::Variants asking = WorldGrid::world_variants();
  asking[interior_row][interior_column] = 0;
  asking[0][top_column] = -3;

  const MapPrefab prefab = make_map_prefab();
  // This generator starts from the grid's own seed and draws in the order of laying. Writing its
  // results into the second table as fixed variants must therefore give the same map; a swapped or
  // additional draw in the grid would make cells differ. Variants count from 1, which leaves zero
  // and below free to mean "draw one".
  Random chance(WorldGrid::kSeed);
  WorldGrid::Variants drawn = WorldGrid::world_variants();
  drawn[0][top_column] = chance.between(1, static_cast<int>(prefab.T.size()));
  drawn[interior_row][interior_column] = chance.between(1, static_cast<int>(prefab.C.size()));

  const WorldGrid random(asking);
  const WorldGrid chosen(drawn);
  int differing = 0;
  for (int row = 1; row <= WorldGrid::height; ++row) {
    for (int column = 1; column <= WorldGrid::width; ++column)
      differing += random.cell(column, row) != chosen.cell(column, row);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(Grid, HoldsOnlyKnownTilesAndMostOfItIsFree) {
  std::set<int> tiles;
  int free = 0;
  each_cell([&](int column, int row) {
    tiles.insert(MAP.cell(column, row) % WorldGrid::kCovered);
    free += libWORLD::get_avail_mask(MAP, column, row).is_free ? 1 : 0;
  });
  // The set is sorted, so its ends are the lowest and highest tile numbers. Numbering starts at 1,
  // so the highest equals the number of tiles in AREA.
  EXPECT_EQ(*tiles.begin(), 1);
  EXPECT_EQ(*tiles.rbegin(), std::ssize(AREA.tiles()));
  EXPECT_GT(free, WorldGrid::width * WorldGrid::height / 2);
}

TEST_F(Grid, FortsAndBigMinesCoverTheirFootprintsOnDryLand) {
  int count = 0;
  each_cell([&](int column, int row) {
    if (!covered(column, row)) return;
    ++count;
    EXPECT_NE(libWORLD::get_area_params(MAP, column, row).tile.cover, Cover::water);
    EXPECT_THAT(libWORLD::get_avail_mask(MAP, column, row).flags, testing::Each(0));
  });
  EXPECT_EQ(count, 1263);

  const struct {
    // Each run is checked with one more cell on either side, so a footprint that is too wide fails
    // as well as one that is too narrow.
    int row, first, last;
  } runs[]{{960, 237, 243}, {959, 238, 243}, {954, 240, 240}, {966, 240, 240}, {379, 97, 97}, {384, 94, 98}};
  for (const auto [row, first, last] : runs) {
    for (int column = first - 1; column <= last + 1; ++column) {
      EXPECT_EQ(covered(column, row), column >= first && column <= last) << column << ", " << row;
    }
  }
}

TEST_F(Grid, ShoresJoinAtEveryCorner) {
  int breaks = 0;
  each_cell([&](int column, int row) {
    const bool corner = wet(column, row, wet_bottom);
    // Every other row is shifted by half a cell. Below (10, 5) lie columns 9 and 10 of row 6, but
    // below (10, 6) lie columns 10 and 11 of row 7. The cell two rows down shares the same corner
    // point. At the borders this asks for cells outside the grid, such as column 0, so cell() has
    // to answer for them.
    const int lower_left = column - row % 2;
    const bool joined = corner == wet(lower_left, row + 1, wet_right) &&
                        corner == wet(lower_left + 1, row + 1, wet_left) && corner == wet(column, row + 2, wet_top);
    breaks += joined ? 0 : 1;
  });
  EXPECT_EQ(breaks, 0);
}

TEST_F(Grid, MountainsCloseTheLeftBorder) {
  for (int row = 25; row <= 48; row += 2) {
    EXPECT_EQ(MAP.cell(1, row), 46);
    EXPECT_EQ(MAP.cell(1, row + 1), 45);
    EXPECT_EQ(MAP.cell(2, row), 53);
    // Only this tile may vary; the other three of each two-row pattern are fixed.
    EXPECT_THAT(MAP.cell(2, row + 1), testing::AnyOf(48, 49, 50, 55));
  }
}

}  // namespace
}  // namespace brisolt
