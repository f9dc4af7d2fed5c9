/*
 * Checks the forge's rules on a small hand-made reference: which pieces a gem lists and in what
 * order, what they cost in gems, the refund, and the kind read from the target slots.
 */
#include <gmock/gmock.h>

#include "economy/rules/forge_rules.h"

namespace brisolt {
namespace {

using testing::ElementsAre;

TEST(Forge, AGemListsItsCrownsThenNecklacesThenRings) {
  Reference reference;
  reference.things[1] = {.id = 1, .target = {3, 4}, .price = {{"stone_green", 10}, {"ruby", 100}}};
  reference.things[2] = {.id = 2, .target = {2}, .price = {{"stone_green", 10}}};
  reference.things[3] = {.id = 3, .target = {1}, .price = {{"stone_green", 5}}};
  reference.things[4] = {.id = 4, .target = {1}, .price = {{"stone_blue", 5}}};
  reference.things[5] = {.id = 5, .target = {1}, .price = {{"ruby", 5}}};
  // The order follows the target slots, 1 before 2 before 3 and 4, so the ids come out reversed.
  EXPECT_THAT(forge_list(reference, "stone_green"), ElementsAre(3, 2, 1));
  EXPECT_THAT(forge_list(reference, "stone_blue"), ElementsAre(4));
  EXPECT_THAT(forge_list(reference, "stone_green", 2), ElementsAre(3, 2));

  EXPECT_EQ(gem_cost(reference.things[1])->gem, "stone_green");
  EXPECT_EQ(gem_cost(reference.things[1])->amount, 10);
  // Thing 5 costs rubies alone and so has no gem cost; thing 1 has both, and its ruby part is
  // passed over.
  EXPECT_FALSE(gem_cost(reference.things[5]));
  EXPECT_EQ(refund_of(5), 2.5);
}

TEST(Forge, APieceReportsItsKind) {
  EXPECT_EQ(piece_type({3, 4}), "ring");
  EXPECT_EQ(piece_type({1}), "crown");
  EXPECT_EQ(piece_type({2}), "amulet");
  EXPECT_EQ(piece_type({}), "no data");
}

}  // namespace
}  // namespace brisolt
