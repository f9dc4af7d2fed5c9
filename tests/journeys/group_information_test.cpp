#include "account/settings/svc_settings.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "military/svc_info_group_armies.h"
#include "panels/svc_down_panel.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/town_journey.h"

namespace brisolt {
namespace {

class GroupInformation : public TownJourney {
 protected:
  server::FieldArmy& field_army(int position) {
    return driver.server().realm().world.armies.at(config().arms.at_position(position)->id);
  }
  /// The first army leads the other two.
  void gather() {
    field_army(1).state = ArmyState::GATHERING;
    for (const int follower : {2, 3}) {
      field_army(follower).state = server::in_group;
      field_army(follower).target = field_army(1).id;
    }
  }
  void open(int selected) {
    config().arms.select = selected;
    game().SCENES.show<svcInfoGroupArmies>({.id = field_army(3).id});
    player.wait(600);
  }
};

TEST_F(GroupInformation, TheLeaderSendsAnArmyOutOfTheGroup) {
  gather();
  open(1);
  EXPECT_TRUE(player.shows("3/4"));
  const Amount units = field_army(1).chunk.total() + field_army(2).chunk.total() + field_army(3).chunk.total();
  EXPECT_TRUE(player.shows(std::to_string(units)));

  player.tap_node("dismiss_" + std::to_string(field_army(2).id));
  EXPECT_FALSE(player.is_open(Scene::INFO_GROUP_ARMIES));
  EXPECT_NE(field_army(2).state, server::in_group);
  EXPECT_EQ(field_army(3).state, server::in_group);
}

TEST_F(GroupInformation, InPersianTheArmyCountTakesItsFourOnTheOtherSide) {
  gather();
  game().set_language(Language::far);
  open(1);
  EXPECT_TRUE(player.shows("4/3"));
  EXPECT_FALSE(player.shows("3/4"));
}

TEST_F(GroupInformation, ARefusedDismissalClosesTheWindowAndOnlyTheSelectedArmyChoosesAFormation) {
  gather();
  open(2);
  player.tap_node("tab_formation");
  const auto choosable = [this] { return game().SCENES.control(Scene::INFO_GROUP_ARMIES, "formation_2"); };
  EXPECT_TRUE(choosable());
  config().arms.select = 0;
  player.tap_node("tab_personnel");
  player.tap_node("tab_formation");
  EXPECT_FALSE(choosable()) << "a viewer whose army is not in the group";

  player.tap_node("tab_personnel");
  player.wire.reply("units.getGroupArmyDismiss", R"({"success":0})");
  player.tap_node("dismiss_" + std::to_string(field_army(1).id));
  EXPECT_TRUE(player.shows_key("error_server.army"));
  EXPECT_FALSE(player.is_open(Scene::INFO_GROUP_ARMIES));
}

// The group's list comes late, after a change of language has drawn the town afresh over the window: the window stays
// under the town, where the registry has it, and a touch on the map button reaches the button rather than the
// window's veil, which would only close the window and leave the player in the town.
TEST_F(GroupInformation, AListThatComesLateStaysUnderTheTownOpenedOverItMeanwhile) {
  gather();
  config().arms.select = 1;
  player.wire.delay("units.getGroupArmyInfo", 5000);
  game().SCENES.show<svcInfoGroupArmies>({.id = field_army(3).id});
  game().SCENES.show(&svcSettings::create);
  player.tap_picture("flags/RU.png");
  player.tap_key("gui.select_language.3");
  player.wait(1500);
  player.back();
  player.back();
  ASSERT_EQ(game().SCENES.top(), Scene::TOWN);
  player.wait(5000);
  ASSERT_TRUE(player.is_open(Scene::INFO_GROUP_ARMIES));

  player.tap(game().SCENES.get<svcDownPanel>().gui_btn.map);
  EXPECT_FALSE(player.is_open(Scene::TOWN)) << "the map button does nothing";
  EXPECT_EQ(game().SCENES.top(), Scene::INFO_GROUP_ARMIES);
  EXPECT_TRUE(player.shows("3/4")) << "the window over the map, drawn from the list that came";
  player.back();
  EXPECT_EQ(game().SCENES.top(), Scene::WORLD);
}

}  // namespace
}  // namespace brisolt
