/*
 * Checks what a gift brought by comparing the state after it with the state before, then the
 * display of gems as items and the level and skill points that go with experience.
 */
#include "economy/rewards/rules/gift_gains.h"

#include <gtest/gtest.h>

#include "core/state/reference_rows.h"

namespace brisolt {
namespace {

TEST(GiftGains, OnlyWhatGrewCountsAndNewItemsCountWhole) {
  // The newer state is the first argument: gold gives 700 - 200 = 500, and ruby, absent before,
  // counts whole. Wood fell and item 40 stood still, so both are left out.
  const Gains gains = gains_of({{"gold", 700}, {"wood", 50}, {"ruby", 9}}, {{"gold", 200}, {"wood", 80}},
                               {{12, 5}, {40, 2}, {70, 1}}, {{12, 3}, {40, 2}});
  EXPECT_EQ(gains.resources, (Resources{{"gold", 500}, {"ruby", 9}}));
  EXPECT_EQ(gains.items, (ItemCounts{{12, 2}, {70, 1}}));
}

TEST(GiftGains, AThingCountsWhenItGrewOrWasNotHeld) {
  // Thing 4 is new but its amount is 0, so it is no gain.
  EXPECT_EQ(thing_gains({{1, 3}, {2, 1}, {3, 2}, {4, 0}}, {{1, 1}, {2, 4}, {3, 2}}), (Table<ThingId, Amount>{{1, 2}}));
  EXPECT_EQ(thing_gains({{5, 2}}, {}), (Table<ThingId, Amount>{{5, 2}}));
}

TEST(GiftGains, GemsButTheVioletOneShowAsItems) {
  Gains gains{.resources = {{"stone_green", 2}, {"stone_red", 1}, {"stone_viol", 4}, {"gold", 5}}};
  gems_to_items(gains);
  EXPECT_EQ(gains.items, (ItemCounts{{-3, 2}, {-1, 1}}));
  EXPECT_EQ(gains.resources, (Resources{{"stone_viol", 4}, {"gold", 5}}));
}

TEST(GiftGains, TheLevelIsTheFirstThresholdAboveTheExperience) {
  Table<int, LevelRow> levels;
  for (int level = 1; level <= 6; ++level) levels[level].exp = level * 100;
  const struct {
    Amount exp;
    int level;
  } cases[] = {{0, 1}, {99, 1}, {500, 6}, {501, 6}, {599, 6}, {600, 0}, {9000, 0}};
  // The threshold must lie strictly above: 500 passes level 5 and gives 6, while 600 has none
  // above it and gives 0.
  for (const auto& c : cases) EXPECT_EQ(level_of_experience(levels, c.exp), c.level) << c.exp;
  EXPECT_EQ(level_of_experience({}, 10), 0);
  EXPECT_EQ(skill_points_of(14), 1);
  EXPECT_EQ(skill_points_of(15), 2);
  EXPECT_EQ(skill_points_of(19), 2);
  EXPECT_EQ(skill_points_of(20), 3);
  EXPECT_EQ(skill_points_of(0), 1);
}

}  // namespace
}  // namespace brisolt
