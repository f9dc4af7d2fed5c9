/*
 * Checks the geometry of the world view with fixed numbers: the window of cells around a position,
 * the correction of a map picture's corner, the zoom slider, and the arrow that points to a castle
 * outside the frame with its distance label.
 */
#include "world/rules/view_geometry.h"

#include <gtest/gtest.h>

#include "world/rules/home_arrow.h"

namespace brisolt {
namespace {

TEST(TileWindow, StaysWholeInsideTheGrid) {
  // Near a border the window slides instead of shrinking: all three span 15 columns and 67 rows,
  // as in 466 to 480 and 1854 to 1920.
  EXPECT_EQ(tile_window(240, 960), (CellWindow{233, 247, 927, 993}));
  EXPECT_EQ(tile_window(5, 10), (CellWindow{1, 15, 1, 67}));
  EXPECT_EQ(tile_window(478, 1920), (CellWindow{466, 480, 1854, 1920}));
}

TEST(MapBorders, APictureIsPulledOverWhatItLeavesBare) {
  const Bounds screen{0, 0, 100, 200};
  const struct {
    const char* what;
    Bounds picture;
    Point corner;
  } cases[] = {
      {"covering", {-10, -20, 290, 380}, {-10, -20}},
      {"bare at the top left", {10, 20, 310, 420}, {0, 0}},
      {"bare at the bottom right", {-250, -300, 50, 100}, {-200, -200}},
      {"too narrow", {10, 0, 70, 400}, {40, 0}},
      {"too narrow, but sticking out on the right", {50, 0, 110, 400}, {0, 0}},
  };
  for (const auto& [what, picture, corner] : cases) EXPECT_EQ(corner_covering(picture, screen), corner) << what;
}

TEST(ZoomRange, ASlidersValueSurvivesTheRoundTrip) {
  const ZoomRange range = world_zoom_range(720);
  for (int percent = 0; percent <= 100; ++percent) EXPECT_EQ(range.percent_of(range.at_percent(percent)), percent);
  EXPECT_EQ(range.percent_of(0.1), 0);
}

TEST(HomeArrow, SitsOnTheFrameAndNeverStandsOnItsHead) {
  const Bounds frame{100, 200, 900, 1800};
  const Point centre{500, 1000};
  const struct {
    Point castle;
    Point place;
    double rotation;
    bool reversed;
  } cases[] = {
      {{3700, 1000}, {900, 1000}, 0, false},
      {{500, -2200}, {500, 200}, -90, false},
      {{-2700, 1000}, {100, 1000}, 360, true},
      {{-2700, 4200}, {100, 1400}, 315, true},
  };
  for (const auto& [castle, place, rotation, reversed] : cases) {
    const auto arrow = home_arrow(frame, centre, castle);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->place, place);
    EXPECT_NEAR(arrow->rotation, rotation, 1e-9);
    EXPECT_EQ(arrow->reversed, reversed);
  }

  // A castle just outside the frame still gets no arrow; one unit more to the right brings it up.
  EXPECT_FALSE(home_arrow(frame, centre, {900 + 212, 1800 + 122}));
  EXPECT_TRUE(home_arrow(frame, centre, {900 + 213, 1000}));
}

TEST(HomeArrow, CutsItsDistanceShort) {
  const std::pair<double, const char*> cases[] = {
      {80, "0 km"}, {999, "0.9 km"}, {1000, "1 km"}, {1234, "1.2 km"}, {12'945, "12 km"}};
  for (const auto& [units, label] : cases) EXPECT_EQ(distance_label(units), label);
}

}  // namespace
}  // namespace brisolt
