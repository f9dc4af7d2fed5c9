/*
 * Checks how bonuses become rows for display: timed ones from the table of running bonuses,
 * permanent ones from worn things looked up in the reference. The tables are built by hand; the
 * ids are compared first, because the later checks pick rows by their place in that order.
 */
#include "economy/rewards/rules/bonus_rows.h"

#include <gtest/gtest.h>

#include "core/state/items.h"
#include "core/state/reference.h"

namespace brisolt {
namespace {

std::vector<std::string> ids(const std::vector<BonusRow>& rows) {
  std::vector<std::string> out;
  for (const BonusRow& row : rows) out.push_back(row.id);
  return out;
}

TEST(BonusRows, TimedOnesComeByKeyDownwardsWithTheVipOnesAsOneRow) {
  // The rows follow the names downwards as text, not the end times: "attackArmy_25" precedes
  // "attackArmy_100" because '2' sorts after '1'. `key` is the end time, and the entry with 0
  // gives neither a row nor an unknown name.
  const Bonuses bonuses{{"attackArmy", {.key = 5000, .value = 10}},
                        {"attackArmy_25", {.key = 5000, .value = 25}},
                        {"attackArmy_100", {.key = 5000, .value = 100}},
                        {"skin", {.key = 9000, .value = 3}},
                        {"vipattackArmy", {.key = 7000, .value = 5}},
                        {"viphiringSoldiers", {.key = 7000, .value = 4}},
                        {"def_city", {.key = 100, .value = 1}},
                        {"effect104", {.key = 100, .value = 7}},
                        {"ended", {.key = 0, .value = 1}},
                        {"mystery", {.key = 100, .value = 1}}};
  std::vector<std::string> unknown;
  const auto rows = timed_rows(bonuses, &unknown);
  EXPECT_EQ(ids(rows), (std::vector<std::string>{"vip", "skin", "effect104", "def_city", "attackArmy_25",
                                                 "attackArmy_100", "attackArmy"}));
  EXPECT_EQ(unknown, (std::vector<std::string>{"mystery"}));

  EXPECT_EQ(rows[0].lines.size(), 2u);
  EXPECT_EQ(rows[0].ends, 7000);
  // The picture and the name are built from the bonus's value, here 3.
  EXPECT_EQ(rows[1].image, "items/skin3.png");
  EXPECT_EQ(rows[1].name_key, "playerInfo.bonus.skin_name3");
  EXPECT_EQ(rows[2].lines.at(0).joiner, " +");
  EXPECT_FALSE(rows[3].lines.at(0).value) << "the protection shows no number";
  EXPECT_EQ(rows[4].image, "items/attack25.png") << "not the plain attack";
  EXPECT_EQ(rows[6].image, "bonus/attack.png");
  // The joined row leads back to both table keys it was made from.
  EXPECT_EQ(keys_behind(rows[0], bonuses), (std::vector<std::string>{"vipattackArmy", "viphiringSoldiers"}));
  EXPECT_EQ(keys_behind(rows[1], bonuses), (std::vector<std::string>{"skin"}));
}

TEST(BonusRows, WornThingsGiveTheirBonusWithoutTheDigitsOfItsKind) {
  Reference reference;
  reference.things[7] = {.id = 7, .name = "equip_3_1_2", .bonusStr = "attackArmy2", .bonus = 6};
  // Slot 1 is empty and slot 4 names thing 99, which the reference lacks, so slot 3 alone gives a
  // row. The row's id is the slot, not the thing's 7.
  const Things things{.slots = {{1, 0}, {3, 7}, {4, 99}}};
  const auto rows = permanent_rows(things, reference);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, "3");
  EXPECT_EQ(rows[0].image, "things/equip_3_1_2.png");
  // The final 2 of "attackArmy2" is cut before the text key is built.
  EXPECT_EQ(rows[0].lines.at(0).key, "playerInfo.bonus.attackArmy");
  EXPECT_EQ(rows[0].lines.at(0).value, 6);
  EXPECT_FALSE(rows[0].ends);
}

}  // namespace
}  // namespace brisolt
