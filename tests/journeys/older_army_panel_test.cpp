#include <sstream>

#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "drive/gallery_run.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "economy/svc_store.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "support/journey.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_army_back.h"

namespace brisolt {
namespace {

/// The older army panel in place of the live one, as a developer harness shows it.
class OlderArmyPanel : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    game().armyWORLD.hide();
    for (Army& army : game().CONFIG.arms.list) {
      army.total_wounded = 0;
      army.time = 0;
    }
    game().older_army.show();
  }
  void TearDown() override { game().older_army.hide(); }

  Army& army(int position) const { return *game().CONFIG.arms.at_position(position); }
  void wound(int position, Amount count) {
    army(position).total_wounded = count;
    game().older_army.refresh();
  }
  bool shown(const std::string& name) const {
    const Handle<> node = game().older_army.GR ? game().older_army.GR->find(name) : Handle<>{};
    return node && node->visible();
  }
};

TEST_F(OlderArmyPanel, EveryArmyWithWoundedHasItsStripAndOpeningAnotherPopUpReplacesTheFirst) {
  wound(1, 120);
  wound(3, 48000);
  EXPECT_TRUE(shown("older_wounded_1"));
  EXPECT_FALSE(shown("older_wounded_2"));
  EXPECT_TRUE(shown("older_wounded_3"));

  player.tap_node("older_wounded_1");
  player.wait(300);
  EXPECT_EQ(game().older_army.wounded_of, 1);
  EXPECT_TRUE(shown("older_hide_1"));
  player.tap_node("older_wounded_3");
  player.wait(300);
  EXPECT_EQ(game().older_army.wounded_of, 3);
  EXPECT_TRUE(shown("older_wounded_1"));
  EXPECT_TRUE(shown("older_hide_3"));

  // Selecting another army rebuilds the column, and the pop-up comes back for the army that it belongs to.
  player.tap_node("older_army_2");
  EXPECT_EQ(game().older_army.wounded_of, 3);
  player.tap_node("older_hide_3");
  player.wait(300);
  EXPECT_FALSE(game().older_army.wounded_of);
  EXPECT_FALSE(game().older_army.GR_WOUNDED);
}

TEST_F(OlderArmyPanel, StatesThatTheOlderTableLacksShowWorkInProgress) {
  const std::pair<ArmyState, const char*> cases[] = {{static_cast<ArmyState>(9), "process"},
                                                     {static_cast<ArmyState>(42), "process"},
                                                     {static_cast<ArmyState>(15), "attack"},
                                                     {static_cast<ArmyState>(10), "camp"}};
  for (const auto& [state, sign] : cases) {
    army(1).state = state;
    game().older_army.refresh();
    EXPECT_TRUE(player.shows_picture(std::string("interface/armystatus/") + sign + ".png")) << sign;
  }
}

TEST_F(OlderArmyPanel, AHealFliesABottleToTheArmyAndThenStoresTheCount) {
  game().CONFIG.items.items[1] = 5;
  wound(2, 100);
  player.tap_node("older_wounded_2");
  player.wait(300);
  player.wire.reply("users.useItem", R"({"success":1,"items":{"items":{"1":4}}})");
  player.wire.reply("users.getArmies",
                    fmt::format(R"({{"success":1,"armies":[{{"id":{},"wounded":{{"1":30,"2":10}}}}]}})", army(2).id));
  player.pause = 0;
  player.tap_node("older_potion_1");
  player.wait(100);
  EXPECT_TRUE(game().older_army.ANIM_BOTTLE);
  EXPECT_EQ(army(2).total_wounded, 100);
  player.wait(400);
  EXPECT_FALSE(game().older_army.ANIM_BOTTLE);
  EXPECT_EQ(army(2).total_wounded, 40);
  EXPECT_TRUE(player.shows("40"));
  EXPECT_EQ(game().older_army.wounded_of, 2);  // Rebuilt with the new count.
}

TEST_F(OlderArmyPanel, AHealWhosePopUpHasClosedStoresTheCountAtOnce) {
  game().CONFIG.items.items[1] = 5;
  wound(1, 100);
  game().older_army.show_wounded(1, true);
  player.wire.reply("users.useItem", R"({"success":1,"items":{"items":{"1":4}}})");
  player.wire.reply("users.getArmies",
                    fmt::format(R"({{"success":1,"armies":[{{"id":{},"wounded":{{"1":5}}}}]}})", army(1).id));
  player.pause = 100;
  game().older_army.use_treatment(1, 1);
  game().older_army.hide_wounded(true);
  player.wait(300);
  EXPECT_FALSE(game().older_army.ANIM_BOTTLE);
  EXPECT_EQ(army(1).total_wounded, 5);
}

TEST_F(OlderArmyPanel, WithoutThePotionTheShopOpensOnItsItems) {
  game().CONFIG.items.items.erase(2);
  wound(1, 10);
  player.tap_node("older_wounded_1");
  player.wait(300);
  player.tap_node("older_potion_2");
  EXPECT_TRUE(player.is_open(Scene::STORE));
  EXPECT_EQ(game().SCENES.get<svcStore>().active_tab, svcStore::Tab::items);
  EXPECT_FALSE(game().older_army.wounded_of);
}

TEST_F(OlderArmyPanel, ACountDownThatRunsOutLeavesAColumnWithoutItsStrip) {
  army(1).time = 3;
  game().older_army.refresh();
  EXPECT_TRUE(player.shows("00:03"));
  player.wait(4500);
  EXPECT_EQ(army(1).time, 0);
  EXPECT_FALSE(game().older_army.GUI[0].icon.time);
}

/// The monkey opens the gallery's scenes of this panel, the older ring menu of an army and the army windows in whatever
/// town it has come to: in one that lacks an army each goes astray with the reason, and takes nothing down with it.
TEST_F(Journey, TheGallerysDoorsIntoAnArmyGoAstrayInATownWithoutArmies) {
  game().CONFIG.arms.list.clear();
  const char* doors[] = {"older-army_panel", "older-ring_army", "military-army_backpack", "military-group",
                         "military-lair_searched"};
  std::string lines;
  for (const char* door : doors) lines += fmt::format("open {}\n", door);
  std::istringstream script(lines);
  std::ostringstream output;
  drive::run_script(player, script, output, {}, drive::gallery_doors(drive::gallery_areas()));
  for (const char* door : doors) {
    EXPECT_THAT(output.str(),
                testing::HasSubstr(fmt::format("# {} went astray: the player has no army at position 1", door)));
  }
}

TEST_F(Journey, TheGallerysDoorsOntoTheMapGoAstrayInAWorldWithoutThePlayersCastle) {
  game().CONFIG.world.my_castle.reset();
  std::istringstream script("open rings-cell_centre\nopen rings-own_castle\n");
  std::ostringstream output;
  drive::run_script(player, script, output, {}, drive::gallery_doors(drive::gallery_areas()));
  for (const char* door : {"rings-cell_centre", "rings-own_castle"}) {
    EXPECT_THAT(output.str(),
                testing::HasSubstr(fmt::format("# {} went astray: the world holds no castle of the player's", door)));
  }
}

/// Nothing that the game starts calls the advertisements, so the monkey, which takes the developer's scenes as doors
/// as well, must not find their stand-ins over the town either: nothing there would send them away as a player does.
TEST_F(Journey, NoDoorOfTheDevelopersScenesPutsUpAnAdvertisement) {
  std::string script_text;
  const auto doors = drive::gallery_doors(drive::gallery_areas());
  for (const drive::GalleryScene& door : doors)
    if (door.name.starts_with("developer-")) script_text += "open " + door.name + "\nkey back\n";
  ASSERT_FALSE(script_text.empty());
  std::istringstream script(script_text);
  std::ostringstream output;
  drive::run_script(player, script, output, {}, doors);
  player.wait(4000);
  for (const char* stand_in : {"ads_video", "ads_interstitial", "ads_banner", "ads_button"})
    EXPECT_FALSE(drive::spot(game().engine.stage, drive::Label::name, stand_in)) << stand_in << "\n" << output.str();
}

/// Nor the older windows that stand outside the registry, nor the title and its sign-in forms, which come only after a
/// logout has taken the town down: over a town at play a sign-in from them loads the session again under its screens,
/// and the registration form's way out opens the title over the map.
TEST(GalleryDoors, LeaveOutWhatNoPlayPutsOverTheTown) {
  std::vector<std::string> names;
  for (const drive::GalleryScene& door : drive::gallery_doors(drive::gallery_areas())) names.push_back(door.name);
  EXPECT_THAT(names, testing::IsSupersetOf({"military-skills", "town_windows-levels_military_center",
                                            "account-settings_account", "account-settings_address_taken"}));
  for (const char* unopened :
       {"military-skills_older", "town_windows-levels_older", "account-policy", "account-chooser", "account-greeting",
        "account-servers", "account-login", "account-registration", "account-registration_email"})
    EXPECT_THAT(names, testing::Not(testing::Contains(unopened)));
}

/// A main button's press takes the town's taps until it acts, so a door taken meanwhile is no player's way in: it
/// would lie under the map that the press brings.
TEST_F(Journey, ADoorTakenWhileAMainButtonsPressWaitsGoesAstray) {
  std::istringstream script("pause 0\ntap-node btn_map\nopen items-chest_game_under_way\n");
  std::ostringstream output;
  drive::run_script(player, script, output, {}, drive::gallery_doors(drive::gallery_areas()));
  player.wait(1000);
  EXPECT_THAT(output.str(), testing::HasSubstr("# items-chest_game_under_way went astray: a main button's press"));
  EXPECT_FALSE(player.is_open(Scene::CHEST_BREAK));
  EXPECT_EQ(game().SCENES.top(), Scene::WORLD);
}

/// The binding to a Google account is offered to an account of a login and a password alone, so its doors make the
/// player one for a while, and answer for the server. Taken and left as the monkey leaves them, they must leave the
/// player what the server knows: the next start signs the same account in.
TEST_F(Journey, TheDoorsOfTheGoogleBindingLeaveThePlayerAsTheServerKnowsThem) {
  const auto player_as_known = [this] {
    const Config& config = game().CONFIG;
    return std::tuple(config.sign_mode, config.login, config.password, config.user_info.profile.nickName);
  };
  const auto before = player_as_known();
  const auto id = game().CONFIG.user_info.id;
  const auto doors = drive::gallery_doors(drive::gallery_areas());
  for (const char* door : {"account-settings_bound", "account-settings_address_taken"}) {
    SCOPED_TRACE(door);
    std::istringstream script(fmt::format("open {}\nkey back\nkey back\n", door));
    std::ostringstream output;
    drive::run_script(player, script, output, {}, doors);
    EXPECT_THAT(output.str(), testing::Not(testing::HasSubstr("astray"))) << output.str();
    EXPECT_EQ(player_as_known(), before);
    player.restart();
    EXPECT_EQ(player_as_known(), before) << "as stored";
    EXPECT_NO_THROW(player.sign_in());
    EXPECT_EQ(game().CONFIG.user_info.id, id);
  }
}

}  // namespace
}  // namespace brisolt
