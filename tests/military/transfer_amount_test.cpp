/*
 * Checks the arithmetic of moving units between a parade and the army. TransferCounts holds the
 * two sides, refresh shifts units between them, and move_of and army_after read the outcome from
 * it. The sign given to refresh speaks of left and right only; the from_parade flag tells which of
 * the two is the army.
 */
#include "military/rules/transfer_amount.h"

#include <gtest/gtest.h>

#include "military/rules/army_limits.h"

namespace brisolt {
namespace {

TEST(TransferAmount, TheDialogProposesTheLargestMoveThatFits) {
  struct Case {
    const char* what;
    Amount left, right;
    bool from_parade;
    Amount load, capacity;
    Amount left_after, right_after;
  };
  // A load of 900 under a capacity of 1000 leaves room for 100. Units leaving the army are not
  // held by the capacity, so all 300 go. At 1200 of 1000 the room would be -200, and the proposal
  // is zero.
  for (const Case& c : {Case{"room for 100 of 500 at home", 500, 0, true, 900, 1000, 400, 100},
                        {"out of the army, all of it", 300, 50, false, 900, 1000, 0, 350},
                        {"an army at its capacity", 500, 0, true, 1000, 1000, 500, 0},
                        {"an army above it", 500, 0, true, 1200, 1000, 500, 0}}) {
    TransferCounts counts(c.left, c.right);
    // The proposal is a plain quantity, while refresh takes a move from left to right as negative.
    counts.refresh(-proposed_move(counts, c.from_parade, c.capacity, c.load));
    EXPECT_EQ(counts.left(), c.left_after) << c.what;
    EXPECT_EQ(counts.right(), c.right_after) << c.what;
  }
}

TEST(TransferAmount, AStepBeyondWhatIsLeftMovesItAllAndTheMoveFollowsTheArmy) {
  TransferCounts counts(250, 0);
  counts.refresh(-1000);
  EXPECT_EQ(counts.left(), 0);
  EXPECT_EQ(counts.right(), 250);
  EXPECT_EQ(move_of(counts, true).to_army, true);
  EXPECT_EQ(move_of(counts, true).quantity, 250);
  EXPECT_EQ(army_after(counts, true, 900), 1150);

  // The step back is cut as well: only the 250 that were moved return, which restores the start
  // and counts as no move.
  counts.refresh(1000);
  EXPECT_FALSE(counts.moved());
  EXPECT_EQ(move_of(counts, true).quantity, 0);

  // Dragged out of the army, the parade's units can go the other way too.
  TransferCounts from_army(300, 50);
  from_army.refresh(-100);
  EXPECT_FALSE(move_of(from_army, false).to_army);
  EXPECT_EQ(move_of(from_army, false).quantity, 100);
  // Steps add up: -100 and then +120 leave 20 beyond the starting point. With the army on the left
  // that is 20 units joining it, so 900 becomes 920.
  from_army.refresh(120);
  EXPECT_TRUE(move_of(from_army, false).to_army);
  EXPECT_EQ(move_of(from_army, false).quantity, 20);
  EXPECT_EQ(army_after(from_army, false, 900), 920);
}

TEST(ArmyLimits, TheMilitaryCentreSetsTheArmysSize) {
  EXPECT_EQ(get_max(0), 2000);
  EXPECT_EQ(get_max(1), 2800);
  EXPECT_EQ(get_max(24), 12500);
  EXPECT_EQ(get_max(28), 14000);
}

}  // namespace
}  // namespace brisolt
