/*
 * Checks how a battle report is turned into what its row and detail window show: badges, pictures,
 * the strip of small resources, the two sides, the link and the troops. The samples are mostly
 * sparse, as missing or out-of-range fields must fall back to something that can be drawn.
 */
#include "military/reports/rules/report_rows.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/state/config.h"
#include "military/reports/rules/battle_detail.h"
#include "military/reports/rules/norm_battle.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::Pair;

BattleResult result(std::string_view json) { return read_as<BattleResult>(Json::parse(json)).value(); }

TEST(ReportRows, ChoosesTheBadgesOfAWonFight) {
  const struct {
    const char* resources;
    std::string first;
    std::optional<std::string> second;
    std::vector<std::string> small;
  } cases[] = {
      {R"({"gold": 500, "food": 200, "stone_red": 3})", "gold", "food", {"stone_red"}},
      {R"({"ruby": 5, "wood": 1})", "ruby", "wood", {}},
      {R"({"wood": 7})", "gold", "wood", {}},
      {R"({"gold": 1, "ruby": 2})", "gold", "ruby", {}},
      {R"({"gold": 1, "wood": 2, "ruby": 2, "stone_blue": 1})", "gold", "ruby", {"stone_blue"}},
      {R"({})", "gold", std::nullopt, {}},
  };
  for (const auto& [resources, first, second, small] : cases) {
    const BattleResult fight = result(fmt::format(R"({{"typeaction": 1, "resources": {}}})", resources));
    EXPECT_EQ(badge_resources(fight), std::pair(first, second)) << resources;
    EXPECT_EQ(small_resources(fight), small) << resources;
  }
  EXPECT_THAT(small_resources(result(R"({"typeaction": 1, "resources": {"gold": 1, "food": 2, "ruby": 3}})")),
              ElementsAre("ruby"));
}

TEST(ReportRows, DrawsUnknownKindsAsTheFirst) {
  EXPECT_EQ(shown_npc_kind(result(R"({"kind": 0})")), 1);
  EXPECT_EQ(shown_npc_kind(result(R"({"kind": 150})")), 1);
  // Without a kind, the enemy field supplies the picture's number.
  EXPECT_EQ(shown_npc_kind(result(R"({"enemy": 40})")), 40);
  EXPECT_EQ(shown_level(result(R"({"level": -2})")), 1);
  EXPECT_EQ(mine_picture(result(R"({"type": 7})")), "building/mini_mine/sawmill.png");
  EXPECT_EQ(mine_picture(result(R"({"type": 4})")), "building/mini_mine/pyramid.png");
}

TEST(ReportRows, ListsResourcesInTheirOrderWithVioletStonesAfterRed) {
  // Given out of order on purpose. A resource of zero stays in the list, while a name that the
  // order does not know is dropped.
  const Resources resources{{"stone_viol", 7}, {"wood", 0}, {"gold", 300}, {"stone_red", 1}, {"dust", 4}};
  EXPECT_THAT(listed_resources(resources),
              ElementsAre(Pair("gold", 300), Pair("wood", 0), Pair("stone_red", 1), Pair("stone_viol", 7)));
}

TEST(ReportRows, SmallPicturesBeyondFourCloseUpInTheStripsWidthAndNeverCoverEachOther) {
  for (int place = 0; place < 4; ++place) {
    // Full-size places lie 76 apart, from -240 to -12, and that last place is the limit for longer
    // strips too.
    EXPECT_EQ(strip_place(place, 4).x, -240 + 76 * place);
    EXPECT_EQ(strip_place(place, 4).scale, 1);
  }
  // With five pictures, the four steps must fit in 3 × 76 = 228, so their scales can average 3/4
  // at most.
  for (int count = 5; count <= 12; ++count) {
    const StripPlace first = strip_place(0, count);
    EXPECT_EQ(first.x, -240) << count;
    EXPECT_LT(first.scale, 1) << count;
    for (int place = 1; place < count; ++place) {
      const StripPlace here = strip_place(place, count);
      // Each keeps the room that a picture had at full size, in its own scale.
      EXPECT_NEAR(here.x - strip_place(place - 1, count).x, 76 * here.scale, 1e-9) << count << " " << place;
      EXPECT_LE(here.x, -240 + 3 * 76 + 1e-9) << count;
    }
  }
}

TEST(ReportRows, PutsTheResourcesUnderTheWinner) {
  Config config;
  config.user_info.id = 9;
  config.user_info.profile.nickName = "Ann";
  const auto sides = [&](std::string_view nik, std::string_view nik_b, Id winner) {
    BattleReport report;
    report.result.nik = nik;
    report.result.nik_b = nik_b;
    report.winner = winner;
    const BattleSides found = battle_sides(config, report);
    return std::pair(found.win, found.res);
  };
  // The winner's id decides whether the player won, and the nickname tells which side is the
  // player's. The resources go to side 0 or 1, whichever won: Ann stands second and loses in the
  // third case, so they go to side 0.
  EXPECT_EQ(sides("Ann", "Bob", 9), std::pair(true, 0));
  EXPECT_EQ(sides("Ann", "Bob", 3), std::pair(false, 1));
  EXPECT_EQ(sides("Bob", "Ann", 3), std::pair(false, 0));
  EXPECT_EQ(sides("Bob", "Ann", 9), std::pair(true, 1));
}

TEST(BattleDetail, TakesTheLinkFromTheResultThenTheReportThenAStoredBattleOfTheSameMoment) {
  std::vector<BattleReport> stored(2);
  stored[0].id = 7;
  stored[0].date = 5000;
  stored[1].id = 8;
  BattleReport report;
  // Neither this report nor the second stored one has a date, and two missing dates do not count
  // as the same moment, so the answer is 0 and not 8.
  EXPECT_EQ(report_link_id(report, stored), 0);
  report.date = 5000;
  EXPECT_EQ(report_link_id(report, stored), 7);
  report.id = 3;
  EXPECT_EQ(report_link_id(report, stored), 3);
  report.result.id = 4;
  EXPECT_EQ(report_link_id(report, stored), 4);
  EXPECT_EQ(report_link(4), "BR#4");
}

TEST(BattleDetail, HidesTheDefenceFromAFarSmallerAttacker) {
  const UnitCounts hundred{{1, 100}};
  // The limit is twenty times the attacker's number: 2000 against 100 is still shown, 2001 is
  // hidden. An attacker without troops sees nothing of a defence that has any.
  EXPECT_TRUE(is_spy_view(hundred, {{2, 2001}}));
  EXPECT_FALSE(is_spy_view(hundred, {{2, 2000}}));
  EXPECT_TRUE(is_spy_view({}, {{2, 1}}));
  EXPECT_FALSE(is_spy_view({}, {}));
  // Without a troop list, the second table is used with each count multiplied by 4, so 3 becomes
  // 12. A list that is present but empty is kept as it is.
  EXPECT_EQ(troops_of(std::nullopt, {{1, 3}}), (UnitCounts{{1, 12}}));
  EXPECT_EQ(troops_of(UnitCounts{}, {{1, 3}}), UnitCounts{});
}

}  // namespace
}  // namespace brisolt
