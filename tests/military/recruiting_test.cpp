/*
 * Checks the arithmetic of recruiting: time, price, refund, the bounds of the order box and the
 * unit shown first in the list. Config supplies the player's buildings, bonuses and skills,
 * Reference the tables that they are looked up in. Several expected values include the extra unit
 * charged on orders above ten.
 */
#include "military/rules/recruiting.h"

#include <gtest/gtest.h>

#include "core/state/config.h"
#include "core/state/reference.h"

namespace brisolt {
namespace {

TEST(Recruiting, ForgesBonusesAndSkillAddUpToShortenTheTime) {
  Config config;
  Reference reference;
  EXPECT_EQ(get_time_create_unit(config, reference, 0.5, 3, 10), 60);
  // Ten units take 60, or 6 each. A hundred are charged as 101, so 606.
  EXPECT_EQ(get_time_create_unit(config, reference, 0.5, 3, 100), 606);
  EXPECT_EQ(get_time_create_unit(config, reference, 0, 3, 100), 0);

  reference.upgrades["forge"] = {{}, {.boost = {.speed = 20}}};
  // The upgrade table ends at level 1, so the forge of level 9 has no row and adds nothing.
  config.buildings = {{1, {.name = "forge", .level = 1}}, {2, {.name = "forge", .level = 9}}};
  config.bonus = {{"viphiringSoldiers", {.value = 25}}, {"industry", {.value = 50}}};
  config.skills.skill["boost_recruite1"].value = 5;
  // Forge 20, hiring bonus 25 and skill 5 add up to 50 percent, and 606 / 1.5 = 404. The industry
  // bonus does not count here.
  EXPECT_EQ(get_time_create_unit(config, reference, 0.5, 3, 100), 404);
}

TEST(Recruiting, EachForgeLowersThePriceOfAllButTheFood) {
  Config config;
  Reference reference;
  reference.upgrades["forge"] = {{}, {.boost = {.price = 10}}};
  config.buildings = {{1, {.name = "forge", .level = 1}}, {2, {.name = "forge", .level = 1}}};
  const UnitRow unit{.price = {{"food", 2}, {"wood", 1}, {"gold", 0}}};
  // Food is 2 × 101 × 3 = 606, with the factor and without the forges. Wood has the two forges' 20
  // percent: 101 / 1.2 = 84.17, given as 84.
  EXPECT_EQ(recruiting_cost(config, reference, unit, 100, 3), (Resources{{"food", 606}, {"wood", 84}}));
}

TEST(Recruiting, FoodGetsDearerWithTheSizeOfTheSchoolsHost) {
  // The factor changes exactly at 10,000 and 15,000, and is 4 at 90,000.
  for (const auto& [count, factor] : {std::pair{9999, 1}, {10'000, 2}, {14'999, 2}, {15'000, 3}, {90'000, 4}}) {
    EXPECT_EQ(get_k_food(count, 6), factor) << count;
  }
}

TEST(Recruiting, AnOrderOfMoreThanTenCostsOneMore) {
  Config config;
  Reference reference;
  const UnitRow unit{.price = {{"wood", 2}}};
  for (const auto& [count, wood] : {std::pair{0, 0}, {10, 20}, {11, 24}, {100, 202}}) {
    EXPECT_EQ(recruiting_cost(config, reference, unit, count, 1).of("wood"), wood) << count;
  }
  // Half the price comes back, with the extra unit counted: 11 units count as 12, so wood is 2 ×
  // 12 / 2 = 12 and food 15 × 12 / 2 = 90.
  EXPECT_EQ(dismissal_refund({.price = {{"wood", 2}, {"food", 15}, {"gold", 0}}}, 11),
            (Resources{{"food", 90}, {"wood", 12}}));
  // Three units have no extra one, and 45 / 2 is cut to 22.
  EXPECT_EQ(dismissal_refund({.price = {{"food", 15}}}, 3).of("food"), 22);
}

TEST(Recruiting, TheOrderBoxKeepsItsAmountWithinTheSchoolsBounds) {
  struct Case {
    Amount amount, step, largest, expected;
  };
  for (const Case& c : {Case{5, -10, 1600, 0},
                        {0, -10, 1600, 0},
                        {1600, 100, 1600, 1600},
                        {1590, 100, 1600, 1600},
                        {150, 100, 160, 160},
                        {20, 10, 1600, 30}}) {
    EXPECT_EQ(step_amount(c.amount, c.step, c.largest), c.expected) << c.amount << " " << c.step;
  }
  // Typed amounts go up to the next ten, 123 to 130, but 105 and 1001 stay as typed. The upper
  // bound holds in either case. The step field is not used in this loop.
  for (const Case& c : {Case{7, 0, 1600, 10},
                        {123, 0, 1600, 130},
                        {1599, 0, 1600, 1600},
                        {105, 0, 1600, 105},
                        {1001, 0, 1600, 1001},
                        {0, 0, 1600, 0},
                        {9999, 0, 1600, 1600},
                        {161, 0, 160, 160}}) {
    EXPECT_EQ(typed_amount(c.amount, c.largest), c.expected) << c.amount;
  }
  EXPECT_EQ(amount_to_send("10", 1600), 10);
  EXPECT_EQ(amount_to_send("9999", 160), 160);
  // Zero, nothing, a sign, an exponent or trailing letters give no amount at all, instead of the
  // part that could be read.
  for (const char* refused : {"0", "", "-5", "1e3", "12a"}) EXPECT_EQ(amount_to_send(refused, 1600), std::nullopt);
}

TEST(Recruiting, TheListShowsTheLastUnitOfTheOpenRun) {
  Reference reference;
  // The rows are given out of order, and unit 9 belongs to another building, so the list has to
  // both filter and sort.
  for (const auto& [id, level] : {std::pair{3, 8}, {1, 1}, {2, 4}, {4, 1}, {9, 1}}) {
    reference.units.push_back({.id = id, .building = id == 9 ? 7 : 5, .min_buildLevel = level});
  }
  RecruitList list;
  list.create_base(reference, 5, 5);
  ASSERT_EQ(list.units_base().size(), 4);
  EXPECT_EQ(list.units_base().front().unit.id, 1);
  // The active unit is an index into the sorted list, not an id: at level 5 units 1 and 2 are
  // open, and index 1 is unit 2.
  EXPECT_EQ(list.active_unit(), 1) << "unit 3 is locked, so 4 is not reached";

  list.clear();
  list.create_base(reference, 5, 0);
  EXPECT_EQ(list.active_unit(), 3) << "with the first locked, the last";
}

}  // namespace
}  // namespace brisolt
