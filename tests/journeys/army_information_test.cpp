/*
 * Checks the window that shows one army's troops, backpack and formation, comparing it with the
 * army the server holds. The fixture selects an army by its position, shows the window directly
 * and gives it time to load. Changes on the server therefore have to be made before open, and
 * failures are arranged through the wire.
 */
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "military/svc_info_armies.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/town_journey.h"

namespace brisolt {
namespace {

class ArmyInformation : public TownJourney {
 protected:
  // The client knows armies by position, the server by id, so the client's list is used to
  // translate one into the other.
  server::FieldArmy& field_army(int position) {
    return driver.server().realm().world.armies.at(config().arms.at_position(position)->id);
  }
  void open(int position) {
    config().arms.select = position;
    game().SCENES.show<svcInfoArmies>();
    player.wait(600);
  }
};

TEST_F(ArmyInformation, TheSelectedArmysTroopsAndBackpackAreShown) {
  field_army(2).backPack = {{"clouth_1", 10}, {"gold", 100}};
  open(2);
  EXPECT_TRUE(player.shows(std::to_string(field_army(2).chunk.total()) + "/"));
  EXPECT_TRUE(player.shows("700"));

  player.tap_node("tab_backpack");
  EXPECT_TRUE(player.shows("1250 / "));
  EXPECT_FALSE(player.shows(std::to_string(field_army(2).chunk.total()) + "/")) << "the backpack hides the count";
}

TEST_F(ArmyInformation, TheFormationIsChangedAndLoadedAgain) {
  open(1);
  player.tap_node("tab_formation");
  EXPECT_FALSE(player.shows_key("obj_info_armies.form.btn"));
  player.tap_node("formation_2");
  // Choosing the current formation again withdraws the button for applying, so nothing can be sent
  // when nothing would change.
  player.tap_node("formation_1");
  EXPECT_FALSE(player.shows_key("obj_info_armies.form.btn")) << "back to the current one";
  player.tap_node("formation_2");
  player.tap_node("apply");
  EXPECT_EQ(field_army(1).formation, 2);
  player.wait(300);
  EXPECT_TRUE(player.shows_key("obj_info_armies.form.cmp"));
  EXPECT_EQ(player.texts().back(), game().TEXTS("obj_info_armies.form.cmp"))
      << "the toast stays over the window that has loaded again";
  EXPECT_FALSE(player.shows_key("obj_info_armies.form.btn"));
}

TEST_F(ArmyInformation, ARefusedLoadClosesTheWindowAndSilenceKeepsIt) {
  player.wire.reply("users.getArmies", R"({"success":0})");
  open(1);
  EXPECT_FALSE(player.is_open(Scene::INFO_ARMIES));
  EXPECT_TRUE(player.shows_key("error_server.army"));

  open(1);
  // Dropped only once the window is open, so it is the load started by the tab that gets no
  // answer. Silence leaves the window standing, whereas the refusal above closed it.
  player.wire.drop("users.getArmies");
  player.tap_node("tab_backpack");
  EXPECT_TRUE(player.is_open(Scene::INFO_ARMIES));
  EXPECT_TRUE(player.shows_key("error_server.connect"));
}

}  // namespace
}  // namespace brisolt
