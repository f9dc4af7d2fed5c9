/*
 * Tests the choice of a skin and the change of a nickname, first as plain rules and then on the
 * screen of a running game. The rule tests call functions on small tables. The screen tests share
 * a fixture that opens the settings, drive them by taps and typing, and judge the outcome by the
 * requests sent, the state in CONFIG and what is shown.
 */
#include <gmock/gmock.h>

#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "engine/scene/seen.h"
#include "profile/rules/profile_rules.h"
#include "profile/svc_player.h"
#include "profile/svc_profile_settings.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

// Positions count from 1. Three of the six ids stay listed, with 105 last at 3, and a step past
// either end comes out at the other: back from 1 gives 3, and on from 3 gives 1.
TEST(ProfileRules, TheCarouselLeavesOutThreeSkinsAndWraps) {
  Table<int, SkinRow> skins;
  for (const int id : {1, 2, 101, 102, 103, 105}) skins[id] = {.id = id, .price = id};
  const auto listed = listed_skins(skins);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed.back().id, 105);
  EXPECT_EQ(position_of(listed, 105), 3);
  EXPECT_EQ(position_of(listed, 102), 1);  // An unlisted worn skin opens the carousel at its start.
  EXPECT_EQ(stepped(1, -1, 3), 3);
  EXPECT_EQ(stepped(3, 1, 3), 1);
  EXPECT_EQ(stepped(1, 1, 1), 1);
  EXPECT_EQ(backdrop_hue(110), 133);
  EXPECT_EQ(backdrop_hue(4), std::nullopt);
}

TEST(ProfileRules, TheRenameButtonChecksInOrder) {
  const ItemCounts potion{{rename_potion, 1}};
  const ItemCounts spent{{rename_potion, 0}};
  struct Case {
    const char* name;
    const ItemCounts* items;
    Amount rubies;
    RenameCheck check;
  };
  // Sameness goes before payment: Lord7 is refused although a potion and 900 rubies are there. A
  // potion goes before rubies, so a_b passes with none. Without a potion the price of 500 decides:
  // 499 is refused and 500 is enough.
  const Case cases[] = {
      {"ab", &potion, 900, RenameCheck::too_short_or_long},
      {"abcdefghijklm", &potion, 900, RenameCheck::too_short_or_long},
      {"Lord7", &potion, 900, RenameCheck::unchanged},
      {"a_b", &potion, 0, RenameCheck::potion},
      {"Rowan", &spent, 499, RenameCheck::no_rubies},
      {"Rowan", &spent, 500, RenameCheck::rubies},
  };
  for (const Case& c : cases) EXPECT_EQ(check_rename(c.name, "Lord7", *c.items, c.rubies), c.check) << c.name;
  EXPECT_TRUE(is_valid_nickname("a_b"));
  EXPECT_FALSE(is_valid_nickname("a b"));
  EXPECT_FALSE(is_valid_nickname("Борис"));
}

// Starts its tests on the settings screen with the player's card beneath it, so that back() leads
// to the card.
class ProfileSettings : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.tap_node("avatar");
    player.wait_for(Scene::PLAYER);
    player.tap_node("btn_profile");
  }
  svcCustomProfile& screen() const { return game().SCENES.get<svcCustomProfile>(); }
};

TEST_F(ProfileSettings, ABoughtSkinIsWornAndTheCardShowsIt) {
  while (screen().shown_skin() != 3) player.tap_node("arrow_right");
  // Read before the purchase, so that the price of 200 is checked as a difference, whatever the
  // starting balance.
  const Amount rubies = game().CONFIG.res.of("ruby");
  player.tap_node("buy");
  player.tap_node("yes");
  const auto sent = player.sent();
  EXPECT_THAT(sent, Contains("users.buy_skin"));
  EXPECT_THAT(sent, Contains("users.set_skin"));
  EXPECT_EQ(game().CONFIG.user_info.profile.skin, 3);
  EXPECT_EQ(game().CONFIG.res.of("ruby"), rubies - 200);
  // A skin that is owned has no buy button, and one that is already worn has no wear button
  // either.
  EXPECT_FALSE(seen_bounds(game().SCENES.control(Scene::PROFILE_SETTINGS, "wear")));
  EXPECT_FALSE(seen_bounds(game().SCENES.control(Scene::PROFILE_SETTINGS, "buy")));

  player.back();
  EXPECT_TRUE(player.shows_picture("skins/skin3.png"));
}

TEST_F(ProfileSettings, TooFewRubiesForASkinSendNothing) {
  game().CONFIG.res["ruby"] = 0;
  while (screen().shown_skin() != 3) player.tap_node("arrow_right");
  player.tap_node("buy");
  EXPECT_THAT(player.sent(), Not(Contains("users.buy_skin")));
  EXPECT_TRUE(player.shows_key("playerInfo.custom.err1"));
}

TEST_F(ProfileSettings, WithoutATableOfSkinsTheBuyButtonDoesNothing) {
  player.back();
  // The screen that SetUp opened is closed by now, so the next tap opens it on the empty table.
  game().REFERENCE.skins = {};
  player.tap_node("btn_profile");
  ASSERT_TRUE(player.is_open(Scene::PROFILE_SETTINGS));
  player.tap_node("buy");
  EXPECT_THAT(player.sent(), Not(Contains("users.buy_skin")));
  EXPECT_EQ(game().SCENES.top(), Scene::PROFILE_SETTINGS);
}

TEST_F(ProfileSettings, ARenameShowsOnTheCardAndTheInfoTab) {
  player.tap_node("rename");
  EXPECT_TRUE(player.shows_key("error_server.no_changes"));
  player.tap_node("e_name");
  player.type("Rowena");
  player.press(Key::enter);
  player.tap_node("rename");
  player.tap_node("yes");
  EXPECT_EQ(game().CONFIG.user_info.profile.nickName, "Rowena");
  EXPECT_TRUE(player.shows_key("error_server.nik_ok"));
  player.tap_key("error_server.nik_ok");  // The notice closes at a touch.
  // The name still in the field now equals the new nickname: the comparison has to follow the
  // rename.
  player.tap_node("rename");
  EXPECT_TRUE(player.shows_key("error_server.no_changes"));

  player.back();
  player.tap_node("tab_info");
  EXPECT_TRUE(player.shows("Rowena"));
}

TEST_F(ProfileSettings, ATakenNameHasItsOwnToast) {
  // The refusal is scripted, so no other player has to hold the name.
  player.wire.reply("users.set_name", R"({"success":0,"error":35})");
  player.tap_node("e_name");
  player.type("Rowena");
  player.press(Key::enter);
  player.tap_node("rename");
  player.tap_node("yes");
  EXPECT_TRUE(player.shows_key("error_server.nick_busy"));
  EXPECT_NE(game().CONFIG.user_info.profile.nickName, "Rowena");
}

}  // namespace
}  // namespace brisolt
