/*
 * Checks which recipe a stock of ingredients allows, and how much of an ingredient a mix took,
 * judged from the counts before and after it.
 */
#include <gtest/gtest.h>

#include "events/rules/halloween.h"

namespace brisolt::halloween {
namespace {

ItemCounts held(Amount pumpkins, Amount bats, Amount candles) {
  return {{ingredients[0], pumpkins}, {ingredients[1], bats}, {ingredients[2], candles}};
}

TEST(Halloween, EveryRecipeNeedsAPumpkin) {
  struct Case {
    Amount pumpkins, bats, candles;
    Amount points;  // 0 for no mix.
  };
  // Five of each would do for all three scoring recipes, and the one worth the most, 50, is
  // chosen.
  for (const Case& c : {Case{3, 0, 0, 10}, Case{1, 2, 0, 25}, Case{1, 1, 1, 50}, Case{5, 5, 5, 50}, Case{2, 0, 0, 0},
                        Case{0, 5, 5, 0}, Case{1, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.pumpkins << " " << c.bats << " " << c.candles);
    const auto recipe = recipe_for(held(c.pumpkins, c.bats, c.candles));
    EXPECT_EQ(recipe ? recipe->points : 0, c.points);
  }
}

TEST(Halloween, WhatAMixUsedCountsMissingAndNegativeAsNone) {
  EXPECT_EQ(used(3, 0), 3);
  // A negative count is taken as 0 before subtracting; otherwise this would give 2.
  EXPECT_EQ(used(0, -2), 0);
  EXPECT_EQ(used(5, 4), 1);
}

}  // namespace
}  // namespace brisolt::halloween
