/*
 * Follows a tree's slot list as decorations are hung and taken off. The list has seven places, a
 * star, two lights and four toys in that order, with 0 for an empty one; callers number the slots
 * from 1.
 */
#include <gmock/gmock.h>

#include "events/rules/new_year_tree.h"

namespace brisolt::new_year {
namespace {

using testing::ElementsAre;

TEST(NewYearTree, DecorationsGoToTheirKindOfSlot) {
  std::vector<ItemId> slots = generate_slots();
  const ItemCounts held{{toys, 3}, {lights, 1}, {star, 1}, {2004, 1}};
  EXPECT_EQ(attach(slots, held, toys), Attached::hung);
  // Slot 6 is index 5, so the toy goes there although slot 5 is still free.
  EXPECT_EQ(attach(slots, held, toys, 6), Attached::hung);
  EXPECT_EQ(attach(slots, held, lights), Attached::hung);
  EXPECT_EQ(attach(slots, held, 2004), Attached::hung);  // Anything else is a star.
  EXPECT_THAT(slots, ElementsAre(2004, lights, 0, toys, 0, toys, 0));
  EXPECT_EQ(attach(slots, held, toys, 2), Attached::wrong_slot);
  EXPECT_EQ(attach(slots, {{lights, 0}}, toys), Attached::not_held);
  EXPECT_EQ(attach(slots, held, 2010), Attached::not_held);
  EXPECT_THAT(slots, ElementsAre(2004, lights, 0, toys, 0, toys, 0));
  // With every toy slot taken, a toy replaces the first.
  slots = {0, 0, 0, 7, 7, 7, 7};
  EXPECT_EQ(attach(slots, held, toys), Attached::hung);
  EXPECT_THAT(slots, ElementsAre(0, 0, 0, toys, 7, 7, 7));
  std::vector<ItemId> short_list;
  // A list that is too short is filled up with zeros to seven places before hanging.
  EXPECT_EQ(attach(short_list, held, star), Attached::hung);
  EXPECT_THAT(short_list, ElementsAre(star, 0, 0, 0, 0, 0, 0));
}

TEST(NewYearTree, FreeCopiesCompletenessAndClearing) {
  std::vector<ItemId> slots{star, lights, lights, toys, toys, toys, 0};
  const ItemCounts held{{toys, 3}, {lights, 3}, {star, 1}};
  EXPECT_EQ(free_copies(slots, held, toys), 0);
  // Three held less two hung leaves one.
  EXPECT_EQ(free_copies(slots, held, lights), 1);
  EXPECT_EQ(free_copies(slots, held, star), 0);
  EXPECT_FALSE(complete(slots));
  slots[6] = toys;
  // Only the slots count here: four toys hang though three are held.
  EXPECT_TRUE(complete(slots));
  EXPECT_TRUE(detach(slots, 7));
  // Clearing a slot that is already empty succeeds too; only a number outside 1 to 7 is refused.
  EXPECT_TRUE(detach(slots, 7));
  EXPECT_FALSE(detach(slots, 8));
  EXPECT_FALSE(detach(slots, 0));
  EXPECT_FALSE(complete(slots));
  EXPECT_FALSE(complete({}));
}

}  // namespace
}  // namespace brisolt::new_year
