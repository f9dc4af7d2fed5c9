#include <gtest/gtest.h>

#include "core/state/reference.h"
#include "economy/rules/item_records.h"
#include "profile/rules/player_card.h"

namespace brisolt {
namespace {

Table<int, LevelRow> levels(std::initializer_list<std::pair<int, Amount>> thresholds) {
  Table<int, LevelRow> table;
  for (const auto& [level, exp] : thresholds) table[level].exp = exp;
  return table;
}

TEST(LevelProgress, FindsTheLevelBelowTheFirstHigherThreshold) {
  const auto table = levels({{1, 0}, {2, 100}, {3, 300}});
  struct Case {
    Amount exp;
    int level;
    std::optional<Amount> into;
    std::optional<Amount> span;
    bool top;
  };
  const Case cases[] = {
      {0, 1, 0, 100, false},    // The first threshold belongs to the first level.
      {100, 2, 0, 200, false},  // Exactly at a threshold: that level, with nothing into it.
      {299, 2, 199, 200, false},
      {300, 7, {}, {}, true},  // At the top the server's level stands; its next level has no entry.
      {5000, 7, {}, {}, true},
  };
  for (const Case& c : cases) {
    const LevelProgress progress = level_progress(table, c.exp, 7);
    EXPECT_EQ(progress.level, c.level) << c.exp;
    EXPECT_EQ(progress.into, c.into) << c.exp;
    EXPECT_EQ(progress.span, c.span) << c.exp;
    EXPECT_EQ(progress.top, c.top) << c.exp;
  }
}

TEST(LevelProgress, AtTheTopCountsFromTheLastLevelWhenTheNextOneIsKnown) {
  const LevelProgress progress = level_progress(levels({{1, 0}, {2, 100}, {3, 300}}), 450, 2);
  EXPECT_TRUE(progress.top);
  EXPECT_EQ(progress.level, 2);
  EXPECT_EQ(progress.into, 150);  // From the threshold of level 3, the number of entries.
  EXPECT_EQ(progress.span, std::nullopt);
}

TEST(SlotCandidates, OffersEachFittingThingOnceAndNeverTheUnwornOne) {
  Reference reference;
  reference.things[3] = {.id = 3, .name = "ring", .target = {3, 4}};
  reference.things[1] = {.id = 1, .name = "crown", .target = {1}};
  reference.things[unworn_thing] = {.id = unworn_thing, .name = "relic", .target = {3, 4}};
  const Things things{.list = {{1, 1}, {3, 0}, {unworn_thing, 4}, {55, 1}}, .slots = {{3, 3}}};

  // A ring fits both ring slots whatever the other one holds, and the count is not looked at.
  EXPECT_EQ(slot_candidates(reference, things, 3), std::vector<ThingId>{3});
  EXPECT_EQ(slot_candidates(reference, things, 4), std::vector<ThingId>{3});
  EXPECT_EQ(slot_candidates(reference, things, 1), std::vector<ThingId>{1});
  EXPECT_TRUE(slot_candidates(reference, things, 2).empty());
  EXPECT_EQ(worn_in(things, 3), 3u);
  EXPECT_FALSE(worn_in(things, 8));
}

TEST(ReadCard, OverlaysTheProfileOnTheStatisticsAndReadsTheAlliance) {
  const Json statistic = Json::parse(R"({"userId":7,"nickName":"old","battles":"12","power":5,"level":3})");
  const Json profile = Json::parse(R"({"success":1,"profile":{"nickName":"Rowan","skin":4},"castle":9,"power":800,
    "things":{"list":{"2":1},"slots":{"2":2}},"achievements":{"1":2},"u_ava":"7_1.jpg","clan":12,"flag":"0102",
    "alias":"0"})");

  const PlayerCard card = read_card(statistic, profile, Id{7}, 7);
  EXPECT_EQ(card.nickName, "Rowan");
  EXPECT_EQ(card.skin, 4);
  EXPECT_EQ(card.level, 3);
  EXPECT_EQ(card.value("battles"), 12);
  EXPECT_EQ(card.value("power"), 800);
  EXPECT_EQ(card.value("damage"), std::nullopt);
  EXPECT_EQ(card.level_castle, 9);
  ASSERT_TRUE(card.things);
  EXPECT_EQ(worn_in(*card.things, 2), 2u);
  EXPECT_EQ(card.achievements.at(1), 2);
  EXPECT_EQ(card.u_ava, "7_1.jpg");
  EXPECT_EQ(card.alliance_id, 12);
  EXPECT_EQ(card.alliance_flag, "0102");
  EXPECT_EQ(card.alliance_alias, "");  // A tag of "0" is none.
  EXPECT_FALSE(card.is_stranger);      // Asked for by the player's own id.

  const PlayerCard without_id = read_card(statistic, profile, std::nullopt, 7);
  EXPECT_EQ(without_id.alliance_id, 0);  // Only a card asked for by id carries the alliance.
  EXPECT_TRUE(read_card(statistic, Json::parse(R"({"clan":0,"flag":"0102"})"), Id{8}, 7).is_stranger);
  EXPECT_EQ(read_card(statistic, Json::parse(R"({"clan":0,"flag":"0102"})"), Id{8}, 7).alliance_flag, "");
}

TEST(CardPictures, ServerNamesStayBelowThePictureRoot) {
  EXPECT_EQ(bonus_key("attack2Army10"), "attackArmy");
  EXPECT_EQ(thing_picture("equip_1_red"), "things/equip_1_red.png");
  EXPECT_EQ(thing_picture("../../secret"), std::nullopt);
  EXPECT_EQ(medal_picture("spring_cup", true), "interface/achievements/spring_cup_top.png");
  EXPECT_EQ(medal_picture("spring_cup", false), "interface/achievements/spring_cup_shade.png");
  EXPECT_EQ(medal_picture("a/b", true), std::nullopt);
}

}  // namespace
}  // namespace brisolt
