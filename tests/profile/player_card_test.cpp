/*
 * Walks through the player card, the own one and a stranger's: opening, tabs, worn things, and the
 * ways on to the leaderboards and the alliance. A card first loads its statistic and its profile
 * from the server, and the scene opens only when both have come. Tests therefore set their replies
 * on the wire before the tap or get_scene call that needs them, and wait for the scene afterwards.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "alliance/svc_alliance_main.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "economy/rules/item_records.h"
#include "profile/rules/player_card.h"
#include "profile/svc_player.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;

constexpr const char* stranger_statistic = R"({"success":1,"statistic":{"userId":77,"battles":12000}})";
// The userId matches the 77 that the tests pass to get_scene. Thing 3 is worn in slot 3, and clan
// 0 means no alliance, even though a flag is sent.
constexpr const char* stranger_profile = R"({"success":1,"profile":{"userId":77,"nickName":"Gwendolyn","skin":4,
  "level":21},"castle":17,"power":1000,"things":{"list":{"3":1},"slots":{"3":3}},"clan":0,"flag":"0102"})";

class PlayerCard : public Journey {
 protected:
  svcPlayer& card() const { return game().SCENES.get<svcPlayer>(); }

  void open_own() {
    player.tap_node("avatar");
    player.wait_for(Scene::PLAYER);
  }

  // Both replies are needed, one for each request of the load, and both are set before get_scene
  // sends anything.
  void open_stranger() {
    player.wire.reply("users.get_info_user", stranger_statistic);
    player.wire.reply("users.getInfoEnemyProfile", stranger_profile);
    card().get_scene(77);
    player.wait_for(Scene::PLAYER);
  }

  double bonus(std::string_view kind) const { return game().CONFIG.bonus.sum_of(kind); }
};

TEST_F(PlayerCard, TheOwnCardOpensFromThePortraitWithItsLevelAndButtons) {
  open_own();
  EXPECT_THAT(player.sent(), Contains("users.getInfoProfile"));
  EXPECT_FALSE(card().card().is_stranger);
  EXPECT_TRUE(player.shows(game().CONFIG.user_info.profile.nickName));
  EXPECT_TRUE(player.shows_key("playerInfo.btn.rating"));
  EXPECT_TRUE(player.shows_picture("interface/player/progress_bar_exp.png"));
  // The veteran stands exactly at the threshold of level 14.
  EXPECT_TRUE(player.shows("0/"));

  player.tap_node("tab_info");
  EXPECT_EQ(card().tab(), svcPlayer::Tab::info);
  EXPECT_TRUE(player.shows_key("playerInfo.info.lvl_player"));
  EXPECT_TRUE(player.shows("148"));  // Battles.
  player.back();
  EXPECT_FALSE(player.is_open(Scene::PLAYER));
}

// Each text is looked for in its usual order and also ruled out in the mirrored one, since a
// right-to-left language could turn the sign or the fraction round. The card is closed at the end
// of each pass so that the next language opens it afresh.
TEST_F(PlayerCard, TheBadgeAndTheExperienceReadTheSameInPersian) {
  for (const Language language : {Language::international, Language::far}) {
    game().set_language(language);
    open_own();
    const auto free = game().CONFIG.skills.sp_free;
    // The badge is checked with a positive count, so the player must have free points to begin
    // with.
    ASSERT_GT(free, 0);
    EXPECT_TRUE(player.shows(fmt::format("+{}", free))) << static_cast<int>(language);
    EXPECT_FALSE(player.shows(fmt::format("{}+", free))) << static_cast<int>(language);
    // The experience within the level, then its span, as a new player has it.
    EXPECT_TRUE(player.shows("0/2800")) << static_cast<int>(language);
    EXPECT_FALSE(player.shows("2800/0")) << static_cast<int>(language);
    player.back();
  }
}

TEST_F(PlayerCard, TheRatingButtonReplacesTheCardWithTheLeaderboardsUnlessAListIsRefused) {
  open_own();
  // One refused list is enough to keep the card open. The refusal answers a single request, so the
  // second tap gets ordinary answers and goes through.
  player.wire.reply("users.get_castle_statistic", R"({"success":0})");
  player.tap_node("btn_rating");
  EXPECT_TRUE(player.is_open(Scene::PLAYER));
  EXPECT_FALSE(player.is_open(Scene::PLAYER_RAITING));

  player.tap_node("btn_rating");
  const auto sent = player.sent();
  EXPECT_THAT(sent, Contains("users.get_damage_statistic"));
  EXPECT_THAT(sent, Contains("raitings.get_clan_power"));
  EXPECT_FALSE(player.is_open(Scene::PLAYER));
  EXPECT_TRUE(player.is_open(Scene::PLAYER_RAITING));
}

TEST_F(PlayerCard, ARingIsPutOnAndTakenOffAndTheBonusesFollow) {
  open_own();
  // Taken before anything is worn, so the same figure serves twice: the ring must raise it, and
  // taking the ring off must bring back exactly this value.
  const double load = bonus("sizeBackPack");
  player.tap_node("slot_4");  // Empty: the list opens at once.
  player.tap_node("thing_3");
  player.tap_node("dress_up");
  EXPECT_THAT(player.sent(), Contains("users.toSlot"));
  EXPECT_EQ(worn_in(game().CONFIG.things, 4), 3u);
  // An accepted change also closes the list; a refused one leaves it open.
  EXPECT_EQ(game().SCENES.control(Scene::PLAYER, "thing_list"), Handle<>{});
  // The bonuses are not expected at once, so they get a second to follow the change.
  player.wait(1000);
  EXPECT_GT(bonus("sizeBackPack"), load);

  player.tap_node("slot_4");
  player.tap_node("thing_clear");
  EXPECT_THAT(player.sent(), Contains("users.removeFromSlot"));
  // An empty slot is told by an empty result and not by a thing numbered zero.
  EXPECT_FALSE(worn_in(game().CONFIG.things, 4));
  player.wait(1000);
  EXPECT_EQ(bonus("sizeBackPack"), load);
}

TEST_F(PlayerCard, ARefusedChangeLeavesTheThingsAndTheListAsTheyWere) {
  open_own();
  // A copy and not a reference, because the comparison below needs the things as they were before
  // the attempt.
  const Things before = game().CONFIG.things;
  player.wire.reply("users.toSlot", R"({"success":0})");
  player.tap_node("slot_4");
  player.tap_node("thing_3");
  player.tap_node("dress_up");
  EXPECT_TRUE(player.shows_key("error_server.slot2"));
  EXPECT_EQ(worn_in(game().CONFIG.things, 4), worn_in(before, 4));
  EXPECT_NE(game().SCENES.control(Scene::PLAYER, "thing_list"), Handle<>{});  // Open for another try.
}

TEST_F(PlayerCard, AnEmptySlotWithNothingToFitSaysSo) {
  open_own();
  // Only the client's own record is emptied. With nothing to offer, the tap must give a message
  // instead of an empty list.
  game().CONFIG.things.list.clear();
  player.tap_node("slot_2");
  EXPECT_TRUE(player.shows_key("playerInfo.err3"));
  EXPECT_EQ(game().SCENES.control(Scene::PLAYER, "thing_list"), Handle<>{});
}

TEST_F(PlayerCard, AnotherPlayersCardOnlyTellsWhatASlotHolds) {
  open_stranger();
  EXPECT_THAT(player.sent(), Contains("users.getInfoEnemyProfile"));
  EXPECT_TRUE(card().card().is_stranger);
  EXPECT_TRUE(player.shows("Gwendolyn"));
  EXPECT_TRUE(player.shows_key("playerInfo.stranger"));
  EXPECT_FALSE(player.shows_key("playerInfo.btn.rating"));
  EXPECT_EQ(game().SCENES.control(Scene::PLAYER, "flag"), Handle<>{});  // No alliance.

  // Slot 3 holds thing 3 in the stranger's profile, so its name appears, but without the button
  // that would take it off.
  player.tap_node("slot_3");
  EXPECT_TRUE(player.shows_key("things.equip_3_green"));
  EXPECT_EQ(game().SCENES.control(Scene::PLAYER, "thing_clear"), Handle<>{});
}

// Refusing the profile fails the whole load: only the failure callback runs, and the card on the
// screen keeps the owner's data. New data may therefore replace the old only after the load has
// succeeded.
TEST_F(PlayerCard, AFailedLoadKeepsTheOpenCardAndReportsTheFailure) {
  open_own();
  bool completed = false;
  bool failed = false;
  player.wire.reply("users.getInfoEnemyProfile", R"({"success":0})");
  card().get_scene(
      77, [&] { completed = true; }, [&] { failed = true; });
  player.wait(1000);
  EXPECT_TRUE(player.shows_key("error_server.error_statistic"));
  EXPECT_FALSE(completed);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(card().card().is_stranger);
  EXPECT_TRUE(player.is_open(Scene::PLAYER));
}

// The first load is held back by 500 ms and overtaken by the second. The callbacks add 1 and 10,
// so the sum tells who ran: 10 is the second alone, and 11 would be both. The wait of 2000
// outlasts the delay, so the late answer has had its chance to interfere.
TEST_F(PlayerCard, OnlyTheNewerOfTwoLoadsOpens) {
  int opened = 0;
  player.wire.delay("users.get_info_user", 500);
  card().get_scene(std::nullopt, [&] { ++opened; });
  player.wire.reply("users.get_info_user", stranger_statistic);
  player.wire.reply("users.getInfoEnemyProfile", stranger_profile);
  card().get_scene(77, [&] { opened += 10; });
  player.wait(2000);
  EXPECT_EQ(opened, 10);
  EXPECT_TRUE(card().card().is_stranger);
}

// The alliance record grants player 77 the permission 31, yet the card opened through the flag
// must show no rights. The member count comes from quantity, 12, since counting the empty members
// list would give 0.
TEST_F(PlayerCard, TheFlagOpensTheAllianceWithRankZeroAndTheRecordsOwnCount) {
  player.wire.reply("clan.info", R"({"success":1,"clan":{"id":9,"name":"Far Oaks","alias":"FAR","flag":"0102030405",
    "leader":"Hild","power":500,"maxQuantity":30,"quantity":12,"members":[],"permission":{"77":31}}})");
  player.wire.reply("users.get_info_user", stranger_statistic);
  // A clan other than 0 is what puts the flag on the card, and the flag is the node tapped below.
  player.wire.reply("users.getInfoEnemyProfile", R"({"success":1,"profile":{"userId":77,"nickName":"Gwendolyn"},
    "clan":9,"flag":"0102030405","alias":"FAR"})");
  card().get_scene(77);
  player.wait_for(Scene::PLAYER);
  player.tap_node("flag");
  player.wait_for(Scene::ALLIANCE_MAIN);
  const AllianceCard& shown = *game().SCENES.get<svcAllianceMain>().card();
  EXPECT_EQ(shown.right, codes::none);
  EXPECT_EQ(shown.cur_members, 12) << "the record's count, though it lists no members";
  // The record says nothing about recruiting, so the field stays unset and is not taken as a no.
  EXPECT_FALSE(shown.recruting.has_value());
  EXPECT_TRUE(player.shows("Hild"));
  EXPECT_TRUE(player.shows("12 / 30"));
}

}  // namespace
}  // namespace brisolt
