#include <gmock/gmock.h>

#include <vector>

#include "town/rules/button_reach.h"

namespace brisolt {
namespace {

// A screen of 1000 by 2000 between its bars, a gap of 10, a town that may move 500 each way, and buttons 200 by 100.
TEST(ButtonReach, TheTownMovesJustFarEnoughToShowTheButtonsWhole) {
  struct Case {
    const char* name;
    Bounds buttons;
    std::vector<Bounds> fixed;
    Bounds moves;
    ButtonWay way;
  };
  const Bounds far{-500, -500, 500, 500};
  const Case cases[] = {
      {"in sight already", {400, 900, 600, 1000}, {}, far, {}},
      {"past the right edge", {900, 900, 1100, 1000}, {}, far, {{-110, 0}}},
      {"past the left edge", {-50, 900, 150, 1000}, {}, far, {{60, 0}}},
      {"under the top bar", {400, -50, 600, 50}, {}, far, {{0, 60}}},
      {"under the bottom bar, and past the right edge", {850, 1950, 1050, 2050}, {}, far, {{-60, -60}}},
      {"under a control at the side", {100, 900, 300, 1000}, {{0, 800, 150, 1200}}, far, {{60, 0}}},
      // Up, clear of the control's top, rather than past its side, which is further.
      {"over a control's top", {100, 900, 300, 1000}, {{0, 980, 400, 1200}}, far, {{0, -30}}},
      {"between two controls", {500, 900, 700, 1000}, {{0, 800, 400, 1200}, {700, 800, 1000, 1200}}, far, {{-10, 0}}},
      {"nothing in the way, under the bar", {400, 900, 600, 1000}, {{0, 1990, 1000, 2100}}, far, {}},
      // The town stops at its edge, 20 short: the buttons step up the rest of the way beside their building.
      {"stopped by the town's edge", {400, 1950, 600, 2050}, {}, {-500, -40, 500, 500}, {{0, -40}, {0, -20}}},
      {"stopped by the town's edges both ways", {800, 1950, 1000, 2050}, {}, {0, 0, 0, 0}, {{0, 0}, {-10, -60}}},
  };
  for (const Case& one : cases) {
    const ButtonWay way =
        way_to_buttons(one.buttons, {.room = {0, 0, 1000, 2000}, .fixed = one.fixed, .moves = one.moves, .gap = 10});
    EXPECT_NEAR(way.town.x, one.way.town.x, 1e-9) << one.name;
    EXPECT_NEAR(way.town.y, one.way.town.y, 1e-9) << one.name;
    EXPECT_NEAR(way.buttons.x, one.way.buttons.x, 1e-9) << one.name;
    EXPECT_NEAR(way.buttons.y, one.way.buttons.y, 1e-9) << one.name;
  }
}

// Buttons higher than the room that a control leaves them go the shortest way to show as much of themselves as they
// can.
TEST(ButtonReach, ButtonsThatCannotShowWholeShowAsMuchAsTheyCan) {
  const Bounds control{0, 0, 1000, 950};
  const ButtonWay way =
      way_to_buttons({400, 1100, 600, 1300},
                     {.room = {0, 0, 1000, 1000}, .fixed = {&control, 1}, .moves = {-500, -500, 500, 500}, .gap = 10});
  EXPECT_NEAR(way.town.x, 0, 1e-9);
  EXPECT_NEAR(way.town.y, -140, 1e-9);  // Their top just clear of the control.
  EXPECT_NEAR(way.buttons.y, 0, 1e-9);
}

}  // namespace
}  // namespace brisolt
