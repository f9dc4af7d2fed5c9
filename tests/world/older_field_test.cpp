/*
 * Tests the rules of the older map field for a phone's screen: which cells it spans, how far its
 * layer may move, what it asks for and keeps, and its seasonal tiles and wind. The functions take
 * position and screen size as arguments and hold no state here. Positions of the layer are
 * negative, since moving the view right or down moves the layer the other way.
 */
#include <gtest/gtest.h>

#include "world/rules/area.h"
#include "world/rules/lib_world.h"
#include "world/rules/map_pictures.h"
#include "world/rules/older_field.h"
#include "world/rules/world_grid.h"

namespace brisolt {
namespace {

constexpr Size phone{1080, 1920};

// The odd counts give the field a middle cell. x_max and y_max are the last starts that still fit:
// from width - 20, 21 columns end exactly at the width.
TEST(OlderField, IsOddAndCentredOnTheCellInsideTheWorld) {
  const OlderField field = older_field({.x = 200, .y = 700}, phone);
  EXPECT_EQ(field.x_count, 21);   // (2 + 1) x 7
  EXPECT_EQ(field.y_count, 113);  // (15 + 1) x 7, made odd
  EXPECT_EQ(field.x_0 + field.x_count / 2, 199);
  EXPECT_EQ(field.y_0 + field.y_count / 2, 699);
  EXPECT_EQ(field.x_max, WorldGrid::width - 20);
  EXPECT_EQ(field.y_max, WorldGrid::height - 112);
}

// A start before the first cell becomes 1, as for column 5, where half the field would reach below
// it. At the other end it stops at 460 and 1808, so the field ends on cells 480 and 1920.
TEST(OlderField, StaysWithinTheGridAtItsEdges) {
  struct Case {
    CellPos pos;
    int x_0;
    int y_0;
  };
  for (const auto& [pos, x_0, y_0] :
       {Case{{1, 1}, 1, 1}, Case{{5, 30}, 1, 1}, Case{{WorldGrid::width, WorldGrid::height}, 460, 1808},
        Case{{471, 1900}, 460, 1808}}) {
    const OlderField field = older_field(pos, phone);
    EXPECT_EQ(field.x_0, x_0) << pos.x;
    EXPECT_EQ(field.y_0, y_0) << pos.y;
  }
}

// Odd and even rows are shifted against each other, which leaves gaps along the border. The layer
// therefore stops 215 and 150 in at the near corner, and a little before the far one. Positions in
// between aren't touched.
TEST(OlderField, TheLayerKeepsTheWorldsRaggedEdgesOutOfSight) {
  const Size world = libWORLD::get_map_size();
  EXPECT_EQ(older_clamped({0, 0}, phone), (Point{-215, -150}));
  EXPECT_EQ(older_clamped({-1e9, -1e9}, phone),
            (Point{-(world.width - phone.width - 213), -(world.height - 0.9 * phone.height - 123)}));
  EXPECT_EQ(older_clamped({-5000, -7000}, phone), (Point{-5000, -7000}));
}

// The cells cover both even and odd rows, which have their centres at different offsets.
TEST(OlderField, ThePositionIsTheCellThatCentringTheViewPutsAtTheCentre) {
  // Centring on a cell and reading the position back must not walk the view away from it.
  for (const CellPos cell : {CellPos{200, 700}, CellPos{201, 701}, CellPos{40, 90}}) {
    const Point centre = libWORLD::get_global_pos_seg(cell.x, cell.y);
    // Minus the centre plus half a screen is the layer position that shows the cell in the middle.
    EXPECT_EQ(older_position({-centre.x + phone.width / 2, -centre.y + phone.height / 2}, phone), cell);
  }
}

// 966 is half the width, 540, plus a cell of 426; 1206 is half the height, 960, plus 246.
TEST(OlderField, AsksForHalfAScreenAndACellAroundTheCentre) {
  EXPECT_EQ(older_zone({10000, 20000}, phone), (Bounds{10000 - 966, 20000 - 1206, 10000 + 966, 20000 + 1206}));
}

// Without the chat, touches stop dragging between 1630 and 1632, which is 85 per cent of the
// screen's height. With the chat open, the limit moves up to between 570 and 580.
TEST(OlderField, DragsOnlyAboveTheBarsOrAboveTheOpenChat) {
  EXPECT_TRUE(older_drags(1630, false, phone));
  EXPECT_FALSE(older_drags(1632, false, phone));
  EXPECT_TRUE(older_drags(570, true, phone));
  EXPECT_FALSE(older_drags(580, true, phone));
}

// The reach comes to 5079 for this width. A tile that starts exactly there is kept, and one unit
// further it is dropped. The last case does the same for the height at the lower side.
TEST(OlderField, KeepsTilesWithinFiveScreensOfTheView) {
  const double reach = 3.5 * phone.width - 213 + 1.4 * phone.width;
  EXPECT_TRUE(older_tile_kept({-reach, 0, -reach + 426, 246}, phone));
  EXPECT_FALSE(older_tile_kept({-reach - 1, 0, -reach + 425, 246}, phone));
  EXPECT_FALSE(older_tile_kept({0, 0, 426, 3.5 * phone.height - 123 + 1.4 * phone.height + 1}, phone));
}

TEST(OlderField, SeasonalTilesFollowTheirCellsNotLots) {
  // Throws on an unknown name, as there would be no tile to return a reference to; the test then
  // fails with that message.
  const auto named = [](std::string_view name) -> const Tile& {
    for (const Tile& tile : Area::tiles()) {
      if (tile.name == name) return tile;
    }
    throw std::logic_error("no such tile");
  };
  EXPECT_EQ(older_seasonal_tile_picture(named("_G3"), 3, 3), "area/_G3ny.png");  // 9 mod 20 is above 6
  // 2 x 3 is 6, which isn't above 6, so the plain picture stays.
  EXPECT_EQ(older_seasonal_tile_picture(named("_G3"), 2, 3), "area/_G3.png");
  EXPECT_EQ(older_seasonal_tile_picture(named("_GL01"), 7, WorldGrid::height / 2), "area/_GL01ny.png");
  // The snowy half ends with the middle row itself. _G1, checked next, has no seasonal picture
  // under this rule.
  EXPECT_EQ(older_seasonal_tile_picture(named("_GL01"), 7, WorldGrid::height / 2 + 1), "area/_GL01.png");
  EXPECT_EQ(older_seasonal_tile_picture(named("_G1"), 3, 3), "area/_G1.png");
}

// A draw of another direction is taken as it is, so 1 with a 3 turns to 3. A draw of 0 or of the
// current direction moves on by one instead, and from 4 back to 1, so the wind never stays.
TEST(OlderField, TheWindAlwaysTurns) {
  struct Case {
    int current, drawn, turned;
  };
  for (const Case& turn : {Case{1, 3, 3}, Case{2, 2, 3}, Case{4, 4, 1}, Case{3, 0, 4}, Case{4, 0, 1}}) {
    EXPECT_EQ(older_wind_turn(turn.current, turn.drawn), turn.turned) << turn.current << " drew " << turn.drawn;
  }
}

}  // namespace
}  // namespace brisolt
