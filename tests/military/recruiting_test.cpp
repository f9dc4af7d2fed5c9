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
  EXPECT_EQ(get_time_create_unit(config, reference, 0.5, 3, 100), 606);
  EXPECT_EQ(get_time_create_unit(config, reference, 0, 3, 100), 0);

  reference.upgrades["forge"] = {{}, {.boost = {.speed = 20}}};
  config.buildings = {{1, {.name = "forge", .level = 1}}, {2, {.name = "forge", .level = 9}}};
  config.bonus = {{"viphiringSoldiers", {.value = 25}}, {"industry", {.value = 50}}};
  config.skills.skill["boost_recruite1"].value = 5;
  EXPECT_EQ(get_time_create_unit(config, reference, 0.5, 3, 100), 404);
}

TEST(Recruiting, EachForgeLowersThePriceOfAllButTheFood) {
  Config config;
  Reference reference;
  reference.upgrades["forge"] = {{}, {.boost = {.price = 10}}};
  config.buildings = {{1, {.name = "forge", .level = 1}}, {2, {.name = "forge", .level = 1}}};
  const UnitRow unit{.price = {{"food", 2}, {"wood", 1}, {"gold", 0}}};
  EXPECT_EQ(recruiting_cost(config, reference, unit, 100, 3), (Resources{{"food", 606}, {"wood", 84}}));
}

TEST(Recruiting, FoodGetsDearerWithTheSizeOfTheSchoolsHost) {
  for (const auto& [count, factor] : {std::pair{9999, 1}, {10'000, 2}, {14'999, 2}, {15'000, 3}, {90'000, 4}}) {
    EXPECT_EQ(get_k_food(count, 6), factor) << count;
  }
}

}  // namespace
}  // namespace brisolt
