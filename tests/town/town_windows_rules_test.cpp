/*
 * Checks the figures that the town's windows show: what can be built on a slot, what a workshop or
 * guild yields in an hour, and the table of levels. Each test fills its own Config and Reference,
 * with identical rows for the levels unless one is changed by hand, so that a figure which differs
 * between levels must come from the rule and not from the data. The results are compared as the
 * window would get them, with texts down to their signs and spaces.
 */
#include <gmock/gmock.h>

#include "core/state/config.h"
#include "core/state/reference.h"
#include "town/rules/creation_list.h"
#include "town/rules/hourly_output.h"
#include "town/rules/level_table.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WindowRules : public testing::Test {
 protected:
  /// Every level of the kind has the same figures.
  void set_levels(const std::string& kind, const UpgradeRow& row) {
    // Thirty rows, indices 0 to 29. A level reads the row of its own number, so level 30 has none.
    reference.upgrades[kind] = Rows<UpgradeRow>(30, row);
  }

  std::vector<std::string> values(std::string_view kind, int level) const {
    const auto table = level_table(config, reference, kind);
    std::vector<std::string> shown;
    // The table starts at level 1, hence the index one lower. A level outside it throws and fails
    // the test.
    for (const LevelLine& line : table.at(level - 1)) shown.push_back(line.value);
    return shown;
  }

  Config config;
  Reference reference;
};

TEST_F(WindowRules, TheCreationListPutsWhatCanBeBuiltFirstAndNeverOffersTheMarket) {
  // Type 12 is the market, and 99 has no entry among the buildings; neither may appear in the
  // list.
  reference.slots = {{.id = 6, .types = {5, 6, 12, 99, 7, 8}}};
  reference.building = {{5, {5, "barracks", 1, 1}},
                        {6, {6, "stables", 4, 1}},
                        {7, {7, "butts", 3, 1}},
                        {8, {8, "machinefactory", 1, 1}},
                        {12, {12, "market", 1, 1}}};
  config.buildings[1] = {.name = "castle", .type = 1, .level = 3};
  // Still under construction, the barracks already use up the single one allowed.
  config.buildings[2] = {.name = "barracks", .type = 5, .state = BuildingState::IN_CONSTRUCTION};

  std::vector<std::tuple<int, bool, bool>> rows;
  for (const auto& row : creation_list(config.buildings, reference, 6)) {
    rows.emplace_back(row.type, row.flag_level, row.flag_count);
  }
  // With the castle at 3, butts that need 3 pass and stables that need 4 do not. What can be built
  // keeps the slot's order, 7 before 8, and the refused 5 and 6 follow in theirs.
  EXPECT_THAT(rows, ElementsAre(std::tuple(7, true, true), std::tuple(8, true, true), std::tuple(5, true, false),
                                std::tuple(6, false, true)));
  EXPECT_THAT(creation_list(config.buildings, reference, 7), IsEmpty());
}

TEST_F(WindowRules, AWorkshopTellsWhichProductsItsLevelCannotMake) {
  set_levels("foundry", {.advance_speed = {{"metal_1", 0.25}}});
  config.bonus["vipindustry"] = {.value = 20};
  // 0.25 a second is 900 an hour, and 20 percent more makes 1080. Products with no speed at this
  // level are listed without a figure instead of being dropped.
  EXPECT_THAT(hourly_output(config, reference, "foundry", 3, 0),
              ElementsAre(HourlyOutput{"metal_1", 1080}, HourlyOutput{"metal_2"}, HourlyOutput{"metal_3"}));
  EXPECT_THAT(hourly_output(config, reference, "foundry", 30, 0), IsEmpty());
}

TEST_F(WindowRules, AGuildYetToBeBuiltCountsAsTheYoungestWithThreeOnWood) {
  set_levels("guild_of_miners", {.speed = 0.25});
  reference.slots.resize(25);
  const auto output_of = [&](Id id) { return hourly_output(config, reference, "guild_of_miners", 1, id); };
  EXPECT_THAT(output_of(0), ElementsAre(HourlyOutput{"wood", 540}, HourlyOutput{"ore_1", 84}));

  // An order of 100 puts all the work on wood, so the full 900 go there and no ore is left.
  config.buildings[7] = {.id = 7, .slot = 13, .name = "guild_of_miners", .order = 100};
  EXPECT_THAT(output_of(7), ElementsAre(HourlyOutput{"wood", 900}, HourlyOutput{"ore_1", 0}));
  // Id 0 stands for the guild yet to be built. It is smaller than 7 but must still rank as the
  // younger, at half rate.
  EXPECT_THAT(output_of(0), ElementsAre(HourlyOutput{"wood", 270}, HourlyOutput{"ore_1", 42}));
}

TEST_F(WindowRules, ALevelTableLeavesOutTheFirstAndTheLastEntry) {
  set_levels("militarycenter", {.battle_formations = 5});
  // Row 1 alone differs, to show that the first line comes from it and not from row 0.
  reference.upgrades["militarycenter"][1] = {.max_units = 12000, .slots = 3, .battle_formations = 1};
  const auto table = level_table(config, reference, "militarycenter");

  // Of the 30 rows the first and the last fall away. The size has to hold before the lines below
  // index into the table.
  ASSERT_EQ(table.size(), 28);
  EXPECT_THAT(values("militarycenter", 1), ElementsAre("", "3", "12000"));
  EXPECT_EQ(table[0][0].formations, 1);
  // Row 2 says 5 formations, but the table goes no higher than 3.
  EXPECT_EQ(table[1][0].formations, 3);
  EXPECT_THAT(level_table(config, reference, "forge"), IsEmpty());
}

TEST_F(WindowRules, LevelTablesShowTheFiguresAsSent) {
  set_levels("forge", {.boost = {.speed = 5, .price = 2.5}});
  EXPECT_THAT(values("forge", 4), ElementsAre("-5%", "", "-2.5%"));

  set_levels("secretchancery", {.efficiency = 10, .chance_catch = 7.5, .chance_protect = 3});
  // Scouts step up at levels 8 and 16 and no further: 28 still gives 2, where a division by 8
  // would give 3.
  for (const auto& [level, scouts] : {std::pair{7, "0"}, {8, "1"}, {15, "1"}, {16, "2"}, {28, "2"}}) {
    EXPECT_THAT(values("secretchancery", level), ElementsAre(scouts, "10", "7.5%", " -3%"));
  }
}

TEST_F(WindowRules, TheHospitalCountsWornThingsButNoTimedBonus) {
  set_levels("hospital", {.capacity = 205});
  reference.things[3] = {.id = 3, .bonusStr = "hospitalAmount", .bonus = 10};
  config.things.slots[3] = 3;
  config.bonus["hospitalAmount"] = {.value = 50};
  // 205 and the worn 10 percent make 225.5, cut down to 225. With the timed 50 percent it would be
  // 328.
  EXPECT_THAT(values("hospital", 1), ElementsAre("225"));
}

}  // namespace
}  // namespace brisolt
