/*
 * Pins down the geometry of the world grid: how a point becomes a cell with a place in it, how a
 * cell becomes a point again, and which winter picture a tile gets. Cells are 426 apart across and
 * rows 123 apart down, with odd rows shifted left by 213. The expected figures below follow from
 * this, so a change to either spacing touches nearly all of them.
 */
#include "world/rules/lib_world.h"

#include <gtest/gtest.h>

#include <cmath>

#include "world/rules/map_pictures.h"

namespace brisolt {
namespace {

using enum SubPosition;

// Cell (1, 2) has its centre at (426, 246). A point 67 to the right of it still counts as centre,
// one 70 away as right. (600, 246) is nearer to the centre of (2, 1) at (639, 123), so it lies at
// the bottom of that cell. (319.5, 184.5) is halfway between two centres and goes to the first.
// Points outside the grid get the cell at its edge.
TEST(Coordinates, APointResolvesToTheNearestCellAndItsPlace) {
  const struct {
    Point point;
    int column, row;
    SubPosition sub;
  } cases[]{{{0, 0}, 1, 1, centre},
            {{426, 246}, 1, 2, centre},
            {{426, 150}, 1, 2, top},
            {{426, 330}, 1, 2, bottom},
            {{496, 246}, 1, 2, right},
            {{493, 246}, 1, 2, centre},
            {{350, 246}, 1, 2, left},
            {{600, 246}, 2, 1, bottom},
            {{319.5, 184.5}, 1, 1, centre},
            {{-50, -50}, 1, 1, top},
            {{204693, 236283}, 480, 1920, centre}};
  for (const auto& [point, column, row, sub] : cases) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    const Segment found = libWORLD::get_params_pos_seg(point.x, point.y);
    EXPECT_EQ(found.column, column);
    EXPECT_EQ(found.row, row);
    EXPECT_EQ(found.sub, sub);
    EXPECT_EQ(found.centre, libWORLD::get_global_pos_seg(column, row));
  }
}

// Converting such a double to int is undefined in C++, so the limits have to be applied before the
// conversion. NaN passes ordinary comparisons as false and needs a cell as well.
TEST(Coordinates, WildPointsStayInTheGrid) {
  for (const double wild : {1e300, -1e300, std::nan("")}) {
    const Segment found = libWORLD::get_params_pos_seg(wild, wild);
    EXPECT_TRUE(WorldGrid::contains(found.column, found.row));
  }
}

// The place is corrected in the caller's object: column 0 becomes 1 and row 2000 becomes 1920. Its
// right side lies a quarter of a cell, 106.5, past the centre at 426. The plain centre follows the
// formula outside the grid too, down to negative values.
TEST(Coordinates, PlacesAreClampedButCentresAreNot) {
  CellPlace place{0, 2000, right};
  EXPECT_EQ(libWORLD::get_pos_map(place), (Point{532.5, 123 * 1920}));
  EXPECT_EQ(place.x, 1);
  EXPECT_EQ(place.y, 1920);
  EXPECT_EQ(libWORLD::get_global_pos_seg(0, -1), (Point{-213, -123}));
  EXPECT_EQ(libWORLD::get_map_size().width, 204693);
  EXPECT_EQ(libWORLD::get_map_size().height, 236283);
}

// The draw is passed in, so chance can be tested with fixed numbers. Tiles 4 and 17 go by the
// cell; for 17 the border lies between rows 960 and 961. Tiles 1 and 2 go by the draw: a very low
// or very high one picks between two winter pictures of tile 1. Tile 8 stays plain even at 0.
TEST(TilePictures, WinterDependsOnTheCellOrOnChance) {
  const struct {
    TileNumber tile;
    int column, row;
    double draw;
    const char* picture;
  } cases[]{{4, 3, 5, 0.5, "area/_G4ny.png"},      {4, 2, 3, 0.5, "area/_G4.png"},
            {17, 1, 960, 0.5, "area/_GL01ny.png"}, {17, 1, 961, 0.5, "area/_GL01.png"},
            {1, 3, 5, 0.02, "area/_G1ny1.png"},    {1, 3, 5, 0.98, "area/_G1ny2.png"},
            {1, 3, 5, 0.5, "area/_G1.png"},        {2, 3, 5, 0.1, "area/_G2ny.png"},
            {2, 3, 5, 0.2, "area/_G2.png"},        {8, 3, 5, 0, "area/_G8.png"}};
  for (const auto& [tile, column, row, draw, picture] : cases) {
    EXPECT_EQ(winter_tile_picture(AREA.tile(tile), column, row, draw), picture);
  }
}

}  // namespace
}  // namespace brisolt
