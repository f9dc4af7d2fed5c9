/*
 * Checks the board's two-way mapping between gifts and cells, the levels at which gifts are
 * reached, and how far one pour raises a column.
 */
#include <gtest/gtest.h>

#include "events/rules/drop_event.h"

namespace brisolt::drop {
namespace {

TEST(DropBoard, EachGiftHasOneColumnAndCell) {
  struct Case {
    int gift, column, cell;
    Amount mark;
  };
  // Gifts run from 411 to 419, three to a column, from cell 3 down to cell 1: column 2, cell 1 is
  // 411 + 3 + 2 = 416.
  for (const Case& c : {Case{411, 1, 3, 25}, Case{412, 1, 2, 50}, Case{413, 1, 1, 100}, Case{414, 2, 3, 25},
                        Case{416, 2, 1, 100}, Case{419, 3, 1, 100}}) {
    SCOPED_TRACE(c.gift);
    EXPECT_EQ(gift_of(c.column, c.cell), c.gift);
    const auto place = place_of_gift(c.gift);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->column, c.column);
    EXPECT_EQ(place->cell, c.cell);
    EXPECT_EQ(threshold_of(c.cell), c.mark);
  }
  EXPECT_FALSE(place_of_gift(410));
  EXPECT_FALSE(place_of_gift(420));
}

TEST(DropBoard, AGiftIsReachedOnlyAtItsColumnsMark) {
  // Column 1 is one short of the 25 that 411 needs, while column 2 stands exactly on the 50 of
  // 415, which is enough.
  const ItemCounts levels{{level_item(1), 24}, {level_item(2), 50}};
  EXPECT_FALSE(gift_reached(411, levels));
  EXPECT_TRUE(gift_reached(414, levels));
  EXPECT_TRUE(gift_reached(415, levels));
  EXPECT_FALSE(gift_reached(416, levels));
  EXPECT_FALSE(gift_reached(417, levels));  // A column never poured.
  EXPECT_FALSE(gift_reached(201, levels));
}

TEST(DropBoard, APourStopsAtTheBrim) {
  EXPECT_EQ(poured(0), pour_step);
  EXPECT_EQ(poured(total - 2), total);
  EXPECT_EQ(poured(-3), pour_step);
}

}  // namespace
}  // namespace brisolt::drop
