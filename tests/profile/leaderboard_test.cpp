/*
 * Checks the leaderboards, first as rules for rows, names and colours, then as a screen whose tabs
 * ask the server for their lists. The fixture opens the screen before each journey, so the first
 * list has already been asked for when a test body starts. Replies and delays must be set on the
 * wire before the tap that sends the request.
 */
#include <gmock/gmock.h>

#include "core/lib_scenes.h"
#include "core/svc_loader.h"
#include "profile/rules/leaderboard.h"
#include "profile/svc_player_raiting.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

TEST(LeaderboardRules, NamesRanksAndColoursFollowTheRows) {
  // Flags and powers may come as numbers or as text: flag 0 is read as "0" and power "5" as 5. The
  // bare 7 ends the reading, so the row after it is lost too.
  const auto rows = read_leaderboard(Json::parse(R"([{"ali":"","flg":0,"nam":"Ann","pwr":"5"},
    {"ali":"OAK","flg":"0","nam":"Bo","pwr":3},7,{"nam":"late"}])"));
  ASSERT_EQ(rows.size(), 2u);  // Up to the first entry that is no row.
  EXPECT_EQ(rows[0].flg, "0");
  EXPECT_EQ(rows[0].pwr, 5);
  // On the players' tab a row without an alliance gives the bare name and no flag, while one with
  // an alliance puts its tag in front.
  EXPECT_EQ(row_name(rows[0], RaitingTab::players).text, "Ann");
  EXPECT_FALSE(row_name(rows[0], RaitingTab::players).flag);
  EXPECT_EQ(row_name(rows[1], RaitingTab::players).text, "(OAK) Bo");
  EXPECT_TRUE(row_name(rows[1], RaitingTab::players).flag);
  EXPECT_TRUE(row_name(rows[0], RaitingTab::clan_power).flag);  // Alliances always show a tag and a flag.

  // The pairs test both ends of the bands, where a wrong comparison would show: ranks change
  // colour at 16, 24 and 30. Castle colours change at 16 and 24, and level 29 returns to the
  // colour of level 15.
  const std::pair<int, std::uint32_t> ranks[] = {{1, 0x4ba53d},  {15, 0x4ba53d}, {16, 0x587fb8}, {23, 0x587fb8},
                                                 {24, 0xaf3506}, {29, 0xaf3506}, {30, 0xd49900}, {40, 0xd49900}};
  for (const auto& [rank, color] : ranks) EXPECT_EQ(rank_color(rank), rgb(color)) << rank;
  const std::pair<Amount, std::uint32_t> castles[] = {{15, 0x4ba53d}, {16, 0x217afc}, {23, 0x217afc},
                                                      {24, 0xe32929}, {28, 0xe32929}, {29, 0x4ba53d}};
  for (const auto& [level, color] : castles) EXPECT_EQ(castle_color(level), rgb(color)) << level;
  EXPECT_EQ(bar_of(3), 3);
  EXPECT_EQ(bar_of(4), 4);
  // Ranks from 4 on share bar 4, however far down they are.
  EXPECT_EQ(bar_of(40), 4);
}

class Leaderboards : public Journey {
 protected:
  // The base is set up first because showing the screen needs its game and player.
  void SetUp() override {
    Journey::SetUp();
    game().SCENES.show<svcRaitingPlayer>();
    player.wait(600);
  }
  svcRaitingPlayer& screen() const { return game().SCENES.get<svcRaitingPlayer>(); }
};

TEST_F(Leaderboards, EachTabFetchesItsListWhenPicked) {
  EXPECT_THAT(player.sent(), Contains("raitings.get_user_power"));
  EXPECT_NE(game().SCENES.control(Scene::PLAYER_RAITING, "row_1"), Handle<>{});

  player.tap_node("tab_damage");
  auto sent = player.sent();
  EXPECT_THAT(sent, Contains("raitings.get_damage"));
  EXPECT_THAT(sent, Not(Contains("raitings.get_castle")));
  EXPECT_EQ(screen().current(), RaitingTab::damage);

  // The current tab does not answer: only the other tabs can be touched.
  EXPECT_FALSE(game().SCENES.control_bounds(Scene::PLAYER_RAITING, "tab_damage"));
  player.tap_node("tab_players");
  sent = player.sent();
  EXPECT_EQ(std::ranges::count(sent, std::string("raitings.get_user_power"), &drive::Sent::name), 1);
}

// The castle list arrives after 1500 ms, when the damage tab is already current. The damage list
// is empty on purpose: a row on the screen could then only come from the late castle list.
TEST_F(Leaderboards, AListForATabLeftBehindIsNotShown) {
  player.wire.delay("raitings.get_castle", 1500);
  player.tap_node("tab_castle");
  player.wire.reply("raitings.get_damage", R"({"success":1,"damage":[]})");
  player.tap_node("tab_damage");
  player.wait(2000);
  EXPECT_EQ(screen().current(), RaitingTab::damage);
  EXPECT_EQ(game().SCENES.control(Scene::PLAYER_RAITING, "row_1"), Handle<>{});
}

TEST_F(Leaderboards, ARefusedListSaysSo) {
  player.wire.reply("raitings.get_castle", R"({"success":0})");
  player.tap_node("tab_castle");
  EXPECT_TRUE(player.shows_key("error_server.error_raitings"));
}

TEST_F(Leaderboards, LeavingBringsTheOwnCardBack) {
  player.back();
  player.wait_for(Scene::PLAYER);
  player.wait(600);
  EXPECT_FALSE(player.is_open(Scene::PLAYER_RAITING));
  // The loader's mini_bg must be cleared once the card is there. The next test asks the same for a
  // card that fails to load.
  EXPECT_FALSE(game().SCENES.get<svcLoader>().mini_bg);
}

TEST_F(Leaderboards, LeavingWhenTheCardCannotComeStillLeaves) {
  player.wire.reply("users.get_info_user", R"({"success":0})");
  player.back();
  // The card never opens here, so the test waits a fixed time instead of waiting for the scene.
  player.wait(1500);
  EXPECT_FALSE(player.is_open(Scene::PLAYER_RAITING));
  EXPECT_FALSE(player.is_open(Scene::PLAYER));
  EXPECT_FALSE(game().SCENES.get<svcLoader>().mini_bg);
  EXPECT_TRUE(player.shows_key("error_server.error_statistic"));
}

}  // namespace
}  // namespace brisolt
