/*
 * Checks how a typed "go to" position is accepted, read as a number and pulled inside the world's
 * margins for a given screen size.
 */
#include "world/rules/older_go_to.h"

#include <gtest/gtest.h>

namespace brisolt {
namespace {

constexpr Size phone{1080, 1920};

TEST(OlderGoTo, TheChosenCellKeepsHalfAScreenFromEachEdge) {
  EXPECT_EQ(older_go_to_margins(phone), (CellPos{.x = 3, .y = 11}));
  struct Case {
    CellPos typed;
    CellPos stored;
  };
  // With margins of 3 and 11, the far limits are 480 - 3 = 477 and 1920 - 11 = 1909. A cell on the
  // margin itself stays put, while 478, one column past the limit, is pulled back.
  for (const Case& each : {Case{{1, 1}, {3, 11}}, Case{{480, 1920}, {477, 1909}}, Case{{240, 900}, {240, 900}},
                           Case{{3, 11}, {3, 11}}, Case{{478, 1910}, {477, 1909}}}) {
    EXPECT_EQ(older_go_to_cell(each.typed, phone), each.stored) << each.typed.x << " " << each.typed.y;
  }
  // A wider screen shows more columns, so the margin grows.
  EXPECT_EQ(older_go_to_margins({1920, 1080}).x, 4);
}

TEST(OlderGoTo, AFieldTakesOnlyDigitsUpToTheWorldsSize) {
  struct Case {
    const char* text;
    bool accepted;
  };
  for (const Case& each : {Case{"", true}, Case{"0", true}, Case{"480", true}, Case{"481", false}, Case{"4a", false},
                           Case{"-1", false}, Case{"99999999999", false}}) {
    EXPECT_EQ(older_go_to_accepts(each.text, 480), each.accepted) << each.text;
  }
  EXPECT_EQ(older_go_to_number("17"), 17);
  // An empty field and "0" may stand while the user types, but neither yields a number, because
  // cells count from 1.
  EXPECT_EQ(older_go_to_number(""), std::nullopt);
  EXPECT_EQ(older_go_to_number("0"), std::nullopt);
}

}  // namespace
}  // namespace brisolt
