/*
 * Checks the rules for building times, costs, refusals, offers and production against tables small
 * enough to work out by hand. The fixture fills a fresh Reference and Config for each test, which
 * then adds buildings or bonuses and calls the rule functions on them directly. The time is passed
 * in as a constant, so limits can be hit to the second. Steps within a test build on one another:
 * adding to a slot again replaces what stood there, and later checks see the changed town. The
 * last test needs no town and stands outside the fixture.
 */
#include <gmock/gmock.h>

#include "core/state/config.h"
#include "core/state/reference.h"
#include "town/rules/bonus_scaling.h"
#include "town/rules/building_costs.h"
#include "town/rules/building_drawing.h"
#include "town/rules/building_kinds.h"
#include "town/rules/building_times.h"
#include "town/rules/gains.h"
#include "town/rules/production.h"
#include "town/rules/town_regulation.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using Event = Proposal::Event;
using Reason = UpgradeRefusal::Reason;
using enum BuildingState;

// An end of zero means that none is set, so the clock has to stand well away from it: even now -
// 7200 is still a real time.
constexpr Seconds now = 10'000;

/// Reaching level L of any kind costs L wood and takes 600 L seconds. The castle is at level 5.
class BuildingRules : public testing::Test {
 protected:
  BuildingRules() {
    for (int type = 1; type <= 19; ++type) {
      const std::string name(B2ID(type));
      reference.building[type] = {.id = type, .name = name};
      for (int level = 0; level < 10; ++level) {
        // The index of a row is the level it leads to. Row 0 is free and instant, and going from
        // level 1 to 2 reads row 2: 2 wood and 1200 seconds.
        reference.upgrades[name].push_back({.resources = {{"wood", level}}, .upgradeTime = 600 * level});
      }
    }
    reference.slots.resize(25);
    add(1, "castle", 5);
  }

  // The slot serves as id and as key too, and an occupied key is overwritten. A test that wants
  // two buildings on one slot changes the slot through the returned reference.
  Building& add(int slot, const std::string& name, int level, BuildingState state = IDLE) {
    return config.buildings[slot] = {
               .id = slot, .slot = slot, .name = name, .type = B2ID(name), .level = level, .state = state};
  }

  std::optional<UpgradeRefusal> check(int slot) const {
    return check_upgrade(config.buildings, reference, config.buildings.at(slot));
  }

  Config config;
  Reference reference;
};

TEST_F(BuildingRules, ProgressCountsBackFromTheEndOrElseOnFromTheStart) {
  // With an end, elapsed is the total less what is left: 2400 - 100 = 2300 on the way from level 3
  // to 4. More left than the total gives 0, not a negative number, while an end 7 seconds past
  // gives 1207, beyond the total. With no end, the 40 seconds since timeActive count.
  const struct {
    int level;
    BuildingState state;
    Seconds end, elapsed, total;
  } cases[] = {{1, IN_CONSTRUCTION, now + 100, 500, 600},
               {3, IN_UPGRADE, now + 100, 2300, 2400},
               {1, IN_UPGRADE, now + 5000, 0, 1200},
               {1, IN_UPGRADE, now - 7, 1207, 1200},
               {1, IN_UPGRADE, 0, 40, 1200}};
  for (const auto& each : cases) {
    const Building forge{
        .name = "forge", .level = each.level, .state = each.state, .timeFlag = each.end, .timeActive = now - 40};
    const Progress progress = get_time_build(reference, forge, now).value();
    EXPECT_EQ(std::pair(progress.elapsed, progress.total), std::pair(each.elapsed, each.total));
  }
  EXPECT_FALSE(get_time_build(reference, {.name = "lighthouse"}, now));
}

TEST_F(BuildingRules, OnlyOrdersAndConstructionsHaveAnEndToWatch) {
  config.bonus["vipindustry"].value = 50;
  Building building{.name = "foundry", .state = IN_PRODUCES, .timeFlag = now + 10, .order = 100, .speed = 0.3};
  // A speed of 0.3 with 50 percent on top makes 0.45 a second, and 100 / 0.45 = 222.2 is rounded
  // up.
  EXPECT_EQ(running_progress(config, reference, building, now).value().total, 223);

  // At speed zero the order's length can't be worked out from its size, but timeFlag still tells
  // that 10 seconds are left.
  building.speed = 0;
  EXPECT_EQ(running_progress(config, reference, building, now).value().left(), 10);
  building.name = "food_farm";
  EXPECT_FALSE(running_progress(config, reference, building, now));
}

TEST_F(BuildingRules, BonusesAddUpAndTheResultIsRoundedUp) {
  config.bonus = {
      {"speedConstruction", {.value = 25}}, {"vipspeedConstruction", {.value = 25}}, {"other", {.value = 9}}};
  // The two bonuses of 25 make a factor of 1.5, which divides a time: 1000 / 1.5 = 666.7, rounded
  // up.
  EXPECT_EQ(normalize_coef(config, 1000, scaling::construction_time), 667);
  // Naming the plain bonus brings in its "vip" counterpart as well. With 25 alone the result would
  // be 1250.
  EXPECT_EQ(normalize_coef(config, 1000, {.bonuses = {"speedConstruction"}}), 1500);
  EXPECT_EQ(upgrade_time(config, reference, add(2, "forge", 2)), 1200);

  // At -100 the factor 1 + bonus / 100 is zero, which no time can be divided by. The plain 1800
  // seconds of row 3 must come back.
  config.bonus = {{"speedConstruction", {.value = -100}}};
  EXPECT_EQ(upgrade_time(config, reference, add(2, "forge", 2)), 1800) << "never more than the plain time";
}

TEST_F(BuildingRules, TheLastTenMinutesOfAConstructionAreFree) {
  EXPECT_TRUE(can_finish_for_free({.state = IN_UPGRADE, .timeFlag = now + 600}, now));
  EXPECT_FALSE(can_finish_for_free({.state = IN_UPGRADE, .timeFlag = now + 601}, now));
  EXPECT_FALSE(can_finish_for_free({.state = IN_PRODUCES, .timeFlag = now + 5}, now));
}

TEST_F(BuildingRules, LaterSchoolsCostMoreToFoundButTakeNoLonger) {
  for (const auto& [kind, wood] : {std::pair{"barracks", 1}, {"stables", 4}, {"butts", 4}, {"machinefactory", 8}}) {
    EXPECT_EQ(creation_cost(reference, kind).of("wood"), wood) << kind;
    EXPECT_EQ(creation_time(config, reference, kind), 600) << kind;
  }
  // As long as row 0 has no time, the 600 seconds of row 1 are the answer. A time in row 0 goes
  // before them.
  reference.upgrades["butts"][0].upgradeTime = 45;
  EXPECT_EQ(creation_time(config, reference, "butts"), 45);

  // Holdings come first and the price second. Exactly enough will do, and a priced resource that
  // the holdings don't list does not stand in the way.
  EXPECT_FALSE(can_afford({{"wood", 499}}, {{"wood", 500}}));
  EXPECT_TRUE(can_afford({{"wood", 500}}, {{"wood", 500}, {"unlisted", 1}}));
}

TEST_F(BuildingRules, AnUpgradeIsRefusedForTheFirstRuleThatItBreaks) {
  add(2, "forge", 5);
  add(3, "hospital", 4);
  EXPECT_FALSE(check(3));
  EXPECT_THAT(check(2).value().proposals, ElementsAre(Proposal{"castle", Event::upgrade, 1}));

  // The hospital could go up a moment ago. Two works elsewhere are now enough to refuse it, and
  // the proposals are to hurry those.
  add(4, "foundry", 1, IN_CONSTRUCTION);
  add(5, "food_farm", 2, IN_UPGRADE);
  EXPECT_EQ(check(3).value().reason, Reason::too_many_running);
  EXPECT_THAT(check(3)->proposals,
              ElementsAre(Proposal{"foundry", Event::boost, 4}, Proposal{"food_farm", Event::boost, 5}));

  add(1, "castle", 5, IN_UPGRADE);
  EXPECT_EQ(check(3).value().reason, Reason::castle_and_another_running);
  EXPECT_THAT(check(3)->proposals,
              ElementsAre(Proposal{"castle", Event::boost, 1}, Proposal{"food_farm", Event::boost, 5}));
  // The forge is as high as the castle, and that rule comes before the count of running works. So
  // the castle alone is proposed, now to be hurried since it is already upgrading.
  EXPECT_THAT(check(2).value().proposals, ElementsAre(Proposal{"castle", Event::boost, 1}));
}

TEST_F(BuildingRules, TheCastleWaitsForTheBestBuildingOfEachGroup) {
  // Slots 19 to 22 open at castle levels 3 to 6, with slot n at index n - 1. At castle level 5,
  // slot 22 is still shut and 21 is taken, so the missing farm is proposed for 20, not for 19,
  // which is free too.
  for (const int slot : {19, 20, 21, 22}) reference.slots[slot - 1] = {.min_level = slot - 16, .types = {17}};
  add(21, "cotton_farm", 5);
  add(6, "barracks", 5, IN_UPGRADE);
  add(7, "stables", 3);
  add(15, "guild_of_miners", 4);
  EXPECT_THAT(check(1).value().proposals,
              ElementsAre(Proposal{"food_farm", Event::create, 20, 17}, Proposal{"barracks", Event::boost, 6, 5},
                          Proposal{"guild_of_miners", Event::upgrade, 15, 15}));

  add(19, "food_farm", 5);
  // The barracks are still upgrading, but idle stables at level 5 now satisfy the group for both.
  add(7, "stables", 5);
  add(15, "guild_of_miners", 5);
  EXPECT_FALSE(check(1));
  EXPECT_EQ(propose_military_center(config.buildings, reference).id, 0);
}

TEST_F(BuildingRules, WhatABuildingOffersDependsOnItsStateAndLevel) {
  EXPECT_TRUE(offers(add(6, "barracks", 27), BuildingEvent::upgrade_build));
  EXPECT_FALSE(offers(add(6, "barracks", 28), BuildingEvent::upgrade_build));
  EXPECT_FALSE(offers(add(6, "barracks", 3, END_PRODUCES), BuildingEvent::delete_build));
  EXPECT_FALSE(offers(add(1, "castle", 3), BuildingEvent::delete_build));
}

TEST_F(BuildingRules, OfTwoKindsOnOneSlotTheLastStays) {
  // The map holds these under ids 2 to 5, while the slots are made to clash. The forge and the
  // hospital differ in kind, so the earlier one goes and is returned. The two foundries are of one
  // kind and both stay, which leaves 4 of 5 buildings.
  add(2, "forge", 1);
  add(3, "hospital", 1).slot = 2;
  add(4, "foundry", 1);
  add(5, "foundry", 1).slot = 4;
  EXPECT_THAT(drop_slot_clashes(config.buildings), ElementsAre(testing::Field(&Building::name, "forge")));
  EXPECT_EQ(config.buildings.size(), 4);
}

TEST_F(BuildingRules, OnlyTheOldestGuildWorksInFull) {
  add(14, "guild_of_miners", 1);
  add(15, "guild_of_miners", 1);
  // A speed of 0.25 is 900 an hour, of which three on wood bring 540. The guild with the higher id
  // works at half rate, so both of its figures are halved.
  for (const auto& [id, wood, ore] : {std::tuple{14, 540, 84}, {15, 270, 42}}) {
    const GuildOutput output = guild_output_per_hour(config, 0.25, 3, guild_rate(config.buildings, reference, id));
    EXPECT_EQ(output.wood, wood);
    EXPECT_EQ(output.ore, ore);
  }
}

TEST_F(BuildingRules, CyclesEndOnTheSecond) {
  const auto since = [](const std::string& name, Seconds elapsed) {
    return Building{.name = name, .state = IN_PRODUCES, .timeActive = now - elapsed};
  };
  EXPECT_FALSE(is_cycle_complete(since("food_farm", 119), now));
  EXPECT_TRUE(is_cycle_complete(since("food_farm", 120), now));
  EXPECT_FALSE(is_cycle_complete(since("guild_of_miners", 179), now));
  EXPECT_FALSE(is_garden_chest_ready(since("mysticalgarden", 0), now));
  EXPECT_FALSE(is_garden_chest_ready(since("mysticalgarden", 7199), now));
  EXPECT_TRUE(is_garden_chest_ready(since("mysticalgarden", 7200), now));
}

TEST(Gains, TheTrainedUnitIsTheSchoolsFirstWhoseCountRose) {
  // The counts after come first, those before second. Unit 3 went from 10 to 25, and unit 9 must
  // not be named although it rose by 99.
  const TrainedUnits trained = trained_units(5, {{1, 7}, {3, 25}, {9, 99}}, {{1, 7}, {3, 10}});
  EXPECT_EQ(trained.unit, 3);
  EXPECT_EQ(trained.count, 15);
  EXPECT_EQ(trained_units(5, {{1, 7}}, {{1, 7}}).count, 0);
  // Unit 1 did rise here, from nothing to 7, but it is not one that school 6 trains.
  EXPECT_FALSE(trained_units(6, {{1, 7}}, {}).unit);
}

}  // namespace
}  // namespace brisolt
