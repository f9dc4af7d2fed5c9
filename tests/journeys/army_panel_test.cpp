/*
 * Plays the army column on the world map as a player would: news about armies comes in as pushes
 * or straight into libARMY, taps go to named nodes, and the checks read CONFIG.arms, the sent
 * requests and what is drawn. The fixture works on the army at position 1 and can open its potions
 * with wounded to heal. Failed heals and a lock held by someone else are played too, because both
 * decide whether the next tap may send anything.
 */
#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "engine/engine.h"
#include "support/journey.h"
#include "world/armies/lib_world_army.h"
#include "world/armies/svc_world_army.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

class ArmyPanel : public Journey {
 protected:
  const Army& army(int position = 1) const { return *game().CONFIG.arms.at_position(position); }

  // The caller passes bare fields without braces. The doubled braces in the format print as single
  // ones, so "time":10 becomes an object holding the first army's id and time 10.
  void news(std::string_view fields) {
    game().libARMY.update_army(Json::parse(fmt::format(R"({{"id":{},{}}})", army().id, fields)));
  }

  void open_potions() {
    game().CONFIG.items.items[1] = 5;
    news(R"("state":10,"total_wounded":100)");
    player.tap_node("wounded");
  }
};

TEST_F(ArmyPanel, APushChangesOnlyItsOwnFieldsAndAddsNoArmy) {
  const auto power = army().power;
  player.push(fmt::format(R"({{"action":"army_cs","success":1,"id":"{}","state":3,"mood":"fine"}})", army().id));
  // No army has the id -77, so this push must leave the list at its three armies.
  player.push(R"({"action":"army_cs","id":-77,"state":3})");

  EXPECT_EQ(army().state, ArmyState::BACK_HOME);
  EXPECT_EQ(army().power, power);
  EXPECT_THAT(to_json(army()), testing::AllOf(testing::HasSubstr("mood"), Not(testing::HasSubstr("army_cs"))));
  EXPECT_EQ(game().CONFIG.arms.list.size(), 3u);
  EXPECT_TRUE(player.shows_picture("interface/armystatus/gohome.png"));
}

TEST_F(ArmyPanel, TheClockRunsDownHoweverOftenTheColumnIsRebuilt) {
  news(R"("time":10)");
  // Ten rounds of 500 ms take 5 of the 10 seconds. The news in each round names no time, so the
  // clock must go on from where it was and show 00:05.
  for (int count = 0; count < 10; ++count) {
    player.wait(500);
    news(R"("total_load":25)");
  }
  EXPECT_TRUE(player.shows("00:05"));
  EXPECT_TRUE(player.shows_picture("interface/armystatus/load25.png"));
  player.wait(6000);
  EXPECT_EQ(army().time, 0);
  EXPECT_FALSE(game().armyWORLD.GUI.armies[0].time);
}

TEST_F(ArmyPanel, APressSelectsAnArmyAndTheNextAsksWhereItIs) {
  player.tap_node("army_2");
  EXPECT_EQ(game().CONFIG.arms.select, 2);
  EXPECT_THAT(player.sent(), Not(Contains("getArmy")));
  player.tap_node("army_2");
  EXPECT_THAT(player.sent(), Contains("getArmy"));
}

TEST_F(ArmyPanel, AHealCountsDownAndTakesNoSecondPotionMeanwhile) {
  open_potions();
  player.wire.reply("users.useItem", R"({"success":1,"items":{"items":{"1":4}}})");
  // The heal leaves 30 + 17 = 47 wounded out of 100, so the log must count 53 healed.
  player.wire.reply("users.getArmies",
                    fmt::format(R"({{"success":1,"armies":[{{"id":{},"wounded":{{"1":30,"2":17}}}}]}})", army().id));
  player.pause = 100;
  player.tap_node("potion_heal_m");
  news(R"("total_load":5)");
  player.tap_node("potion_heal_m");
  player.wait(1000);

  EXPECT_EQ(std::ranges::count(player.sent(), "users.useItem", &drive::Sent::name), 1);
  EXPECT_EQ(army().total_wounded, 47);
  EXPECT_EQ(game().LOG.events.back().count, 53);
}

TEST_F(ArmyPanel, ThePotionsAnswerAgainAfterEveryKindOfFailure) {
  open_potions();
  const auto used = R"({"success":1,"items":{"items":{"1":4}}})";
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { player.wire.drop("users.useItem"); }, "error_server.connect"},
      {[&] { player.wire.reply("users.useItem", used), player.wire.reply("users.getArmies", R"({"success":1})"); },
       "error_server.army"},
      {[&] { player.wire.reply("users.useItem", R"({"success":0})"); }, "error_server.use_potion"},
  };
  // The cases share one open panel, so each later tap also proves that the failure before it gave
  // the button back.
  for (const auto& [sabotage, message] : cases) {
    sabotage();
    player.tap_node("potion_heal_m");
    EXPECT_TRUE(player.shows_key(message)) << message;
    EXPECT_EQ(army().total_wounded, 100);
  }
}

TEST_F(ArmyPanel, OpeningThePotionsLeavesTheTutorialsLockAlone) {
  Scope step(game().engine.scheduler);
  // The lock is held before the panel opens. If opening it released the lock, the potion tap would
  // send a request in the middle of a tutorial step.
  game().armyWORLD.order_click.hold(step);
  open_potions();
  player.tap_node("potion_heal_m");
  EXPECT_THAT(player.sent(), Not(Contains("users.useItem")));
  EXPECT_FALSE(game().armyWORLD.order_click.free());
}

}  // namespace
}  // namespace brisolt
