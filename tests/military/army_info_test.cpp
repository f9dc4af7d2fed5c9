/*
 * Pins down the figures behind the army windows: the weight of a backpack, the capacity of a group
 * army, the filled share of the load bar and the rating of an enemy.
 */
#include "military/rules/army_info.h"

#include <gtest/gtest.h>

namespace brisolt {
namespace {

TEST(ArmyInfo, TheTwoWindowsWeighABackpackEachWithItsTable) {
  EXPECT_EQ(backpack_load(Weights::army, {{"clouth_1", 10}, {"gold", 100}}), 1250);
  EXPECT_EQ(backpack_load(Weights::group, {{"clouth_1", 10}, {"food", 100}}), 1450);
  // The same two rubies are weighed by different tables here and in the next line. A resource that
  // a table does not know weighs nothing.
  EXPECT_EQ(backpack_load(Weights::army, {{"ruby", 2}}), 2);
  EXPECT_EQ(backpack_load(Weights::group, {{"ruby", 2}, {"stone_viol", 1}}), 15);
  EXPECT_EQ(backpack_load(Weights::group, {{"unknown", 1000}}), 0);
}

TEST(ArmyInfo, AGroupArmyCarriesElevenAUnitAndTheBarIsFullAtItsCapacity) {
  EXPECT_EQ(group_capacity(250, 0), 2750);
  // A bonus of 15 percent on 250 × 11 = 2750 gives 3162.5, and the fraction is dropped.
  EXPECT_EQ(group_capacity(250, 15), 3162);
  // The share is capped at 1 when the load exceeds the capacity, and a capacity of 0 counts as
  // full instead of being divided by.
  for (const auto& [load, capacity, share] :
       {std::tuple{0, 5000, 0.0}, {900, 900, 1.0}, {0, 0, 1.0}, {2000, 1000, 1.0}, {250, 1000, 0.25}}) {
    EXPECT_DOUBLE_EQ(load_share(load, capacity), share) << load << " of " << capacity;
  }
}

TEST(ArmyInfo, AnEnemyIsRatedAgainstThePlayersPower) {
  struct Case {
    double own, power;
    EnemyRating rating;
  };
  for (const Case& c : {Case{1, 1, EnemyRating::medium},
                        {1, 2, EnemyRating::strong},
                        {1, 0, EnemyRating::weak},
                        {1000, 700, EnemyRating::weak},
                        {1000, 1000, EnemyRating::medium},
                        {1000, 1200, EnemyRating::strong},
                        {1000, 850, EnemyRating::weak}}) {
    EXPECT_EQ(rate_enemy(c.own, c.power), c.rating) << c.own << " against " << c.power;
  }
}

}  // namespace
}  // namespace brisolt
