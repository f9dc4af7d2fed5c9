/*
 * Opens the castle panels from the world map and sends scouts from them. The player's own castle
 * is reached by tapping the map, another player's through menuWORLD, whose panel asks the server
 * about scouts with users.exploring. That answer decides whether a sortie is offered, and it may
 * be refused, come late or name no free scout.
 */
#include "core/state/config.h"
#include "military/reports/svc_info_castle.h"
#include "support/army_journey.h"
#include "world/armies/svc_world_menu.h"

namespace brisolt {
namespace {

using testing::Contains;

class CastlePanels : public ArmyJourney {
 protected:
  // Looks the player up by nickname in the server's world, which must hold one by that name: the
  // search result is used without a check.
  const server::Player& mordrek() {
    const auto is_it = [](const auto& entry) { return entry.second.profile.nickName == "Mordrek"; };
    return std::ranges::find_if(world().players, is_it)->second;
  }

  void explore() {
    game().menuWORLD.show_info_castle(mordrek().id, mordrek().castle_level());
    player.wait(400);
  }
};

TEST_F(CastlePanels, TheOwnCastlePanelOpensFromTheMapAndClosesOnlyOutsideIt) {
  tap_map(castle());
  player.tap_node("info");
  ASSERT_TRUE(player.is_open(Scene::MY_INFO_CASTLE));
  EXPECT_TRUE(player.shows_key("info_castle.my_castle"));

  // The centre of the screen lies inside the panel and a point at 95 percent of its height lies
  // below it, so the second tap alone may close it.
  player.tap({game().metrics.centerX, game().metrics.centerY});
  EXPECT_TRUE(player.is_open(Scene::MY_INFO_CASTLE));
  player.tap({game().metrics.centerX, game().metrics.FULL_H * 0.95});
  EXPECT_FALSE(player.is_open(Scene::MY_INFO_CASTLE));
}

TEST_F(CastlePanels, AScoutIsSentOnATheftAndComesBackWithAReport) {
  explore();
  ASSERT_TRUE(player.is_open(Scene::INFO_CASTLE));
  player.sent();
  player.tap_node("burglary");
  const auto sent = player.sent();
  const auto sortie = std::ranges::find(sent, "scout.set_action_scout", &drive::Sent::name);
  ASSERT_NE(sortie, sent.end());
  EXPECT_EQ(sortie->field("order"), "burglary");
  EXPECT_EQ(sortie->field("target"), std::to_string(mordrek().id));
  EXPECT_THAT(sent, Contains("users.exploring"));
  EXPECT_TRUE(player.shows_picture("interface/armystatus/wait.png"));

  // Frame by frame only around the scout's return and the end of its rest.
  driver.skip(57'000);
  player.wait(5000);
  EXPECT_TRUE(player.shows_picture("interface/armystatus/wait.png"));
  driver.skip(26'000);
  player.wait(5000);
  EXPECT_FALSE(player.shows_picture("interface/armystatus/wait.png"));
}

TEST_F(CastlePanels, ARefusedSortieIsToldAndALateAnswerDrawsNothing) {
  explore();
  player.wire.reply("scout.set_action_scout", R"({"success":0})");
  player.tap_node("burglary");
  EXPECT_TRUE(player.shows_key("error_server.error_scout"));

  player.wire.delay("users.exploring", 2000);
  // The push makes the open panel ask again. Its answer takes 2 seconds, the panel is closed
  // before that, and the 3 seconds of waiting let the answer arrive with nothing to draw into.
  player.push(R"({"action":"update_scout"})");
  player.back();
  player.wait(3000);
  EXPECT_FALSE(player.is_open(Scene::INFO_CASTLE));
}

TEST_F(CastlePanels, WithoutAFreeScoutThereIsNoSortie) {
  // One scout does not exist and the other is not free, so neither can be sent and the button must
  // be missing.
  player.wire.reply("users.exploring", R"({"success":1,"plac":10,"rss_cost":5,"target":5,
      "scouts":[{"exist":false},{"exist":true,"free":false,"ap":0,"id":9}]})");
  explore();
  EXPECT_TRUE(player.shows_key("info_castle.error_"));
  EXPECT_FALSE(game().SCENES.control(Scene::INFO_CASTLE, "burglary"));
}

}  // namespace
}  // namespace brisolt
