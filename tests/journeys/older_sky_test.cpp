/*
 * Checks the clouds, birds, snow, bonus and wind that play over the older screen, most of them
 * driven directly through the sky. The sky adds its own callbacks to the screen's companions, so
 * the screen's timer, a drag and its closing reach the sky as well. Each effect runs one at a
 * time: a new start is ignored until the last one has ended or been cleared.
 */
#include "core/game.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "support/journey.h"
#include "world/older/svc_main.h"
#include "world/older/svc_sky.h"

namespace brisolt {
namespace {

/// The older screen with the sky bound to it, and the top panel bound to a recorder.
class OlderSky : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    game().CONFIG.pos = CellPos{.x = 200, .y = 700};
    svcMain::Companions companions{.chat_over_screen = [this] { return chat_over; }};
    // Has to come before the companions are moved into MAIN, or the screen would never learn of
    // the sky.
    sky().bind_to(companions);
    sky().bind({.update_top_panel = [this](const Resources& shown) { panels.push_back(shown); }});
    game().MAIN.bind(std::move(companions));
    game().MAIN.show();
    player.wait(600);
  }
  void TearDown() override { game().MAIN.hide(); }

  svcSky& sky() { return game().sky; }

  bool chat_over = false;
  std::vector<Resources> panels;
};

TEST_F(OlderSky, AFlightRunsAloneUntilItEndsOrTheSkyIsCleared) {
  sky().showCloud();
  const Handle<Group> clouds = sky().grClouds();
  ASSERT_TRUE(clouds);
  EXPECT_GE(clouds->child_count(), 3);
  EXPECT_LE(clouds->child_count(), 8);
  sky().showCloud();
  // The second call neither replaced the flight nor added another; it is the same group.
  EXPECT_EQ(sky().grClouds(), clouds);
  EXPECT_TRUE(sky().showed());

  // The flight drifts with the map, across it, against the wind.
  const Point start = clouds->position();
  player.wait(5000);
  EXPECT_NE(clouds->position(), start);

  sky().clearSky();
  // The handle does not keep its group alive, so it turns false once the flight is removed.
  EXPECT_FALSE(clouds);
  EXPECT_TRUE(sky().orderClouds());
  EXPECT_FALSE(sky().showed());
  sky().showCloud();
  EXPECT_TRUE(sky().grClouds());

  // No flight lasts more than fifty seconds.
  sky().showBird();
  ASSERT_TRUE(sky().grBirds());
  EXPECT_FALSE(sky().orderBirds());
  // One second past the longest flight, so both must be over whatever length each was given.
  driver.skip(51'000);
  EXPECT_FALSE(sky().grClouds());
  EXPECT_FALSE(sky().grBirds());
  EXPECT_TRUE(sky().orderClouds());
  EXPECT_TRUE(sky().orderBirds());
}

TEST_F(OlderSky, ClosingTheScreenClearsItsSky) {
  sky().showCloud();
  sky().showBird();
  sky().start_snow();
  game().MAIN.hide();
  EXPECT_FALSE(sky().grClouds());
  EXPECT_FALSE(sky().grBirds());
  // The snow is checked only after a wait, because it fades out, while clouds and birds are gone
  // at once.
  player.wait(600);
  EXPECT_FALSE(sky().work_snow());
  EXPECT_FALSE(sky().is_stop_snow());

  // The snow may fall again over the screen when it is open again.
  game().MAIN.show();
  sky().start_snow();
  EXPECT_TRUE(game().MAIN.get_gr_main()->find("older_snow"));
}

TEST_F(OlderSky, SnowFallsOnceAndFadesOutBeforeItMayFallAgain) {
  sky().start_snow();
  EXPECT_TRUE(sky().work_snow());
  player.wait(2000);
  EXPECT_TRUE(game().MAIN.get_gr_main()->find("older_snow"));
  sky().stop_snow();
  EXPECT_TRUE(sky().is_stop_snow());
  // While it fades out, nothing new begins.
  sky().start_snow();
  EXPECT_TRUE(sky().is_stop_snow());
  player.wait(600);
  EXPECT_FALSE(sky().work_snow());
  EXPECT_FALSE(sky().is_stop_snow());
  EXPECT_FALSE(game().MAIN.get_gr_main()->find("older_snow"));
  sky().start_snow();
  EXPECT_TRUE(sky().work_snow());
  EXPECT_FALSE(sky().is_stop_snow());
}

TEST_F(OlderSky, TheScreensTimerStartsSnowOnlyUnderTheChatAndADragStopsIt) {
  // The same wait is made twice with only the chat changed, which shows that the chat and not the
  // time was lacking.
  player.wait(7000);
  EXPECT_FALSE(sky().work_snow());
  chat_over = true;
  player.wait(7000);
  ASSERT_TRUE(sky().work_snow());
  player.drag({540, 900}, {300, 600});
  EXPECT_FALSE(sky().work_snow());
}

TEST_F(OlderSky, TheBonusShowsOnThePanelOnlyAndFliesAway) {
  const Resources before = game().CONFIG.res;
  sky().getBonus();
  ASSERT_EQ(panels.size(), 1u);
  int raised = 0;
  // Exactly one resource may differ from the real stock, by 3 to 7: a stock of 100 would show as
  // 103 to 107 while CONFIG.res stays at 100.
  for (const auto& [key, amount] : panels[0]) {
    const Amount gain = amount - before.of(key);
    if (gain == 0) continue;
    ++raised;
    EXPECT_GE(gain, 3);
    EXPECT_LE(gain, 7);
  }
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(game().CONFIG.res, before);
  EXPECT_TRUE(sky().bonus());

  // The first bonus is still flying, so this call does not touch the panel; after it has flown
  // away the next one does.
  sky().getBonus();
  EXPECT_EQ(panels.size(), 1u);
  player.wait(2500);
  EXPECT_FALSE(sky().bonus());
  sky().getBonus();
  EXPECT_EQ(panels.size(), 2u);
}

TEST_F(OlderSky, TheWindTurnsOnceInAHundredAndFiftySeconds) {
  const int before = sky().dirWind();
  // Just over one period of 150 seconds, so the skip takes in one turn and stops well short of a
  // second.
  driver.skip(151'000);
  EXPECT_NE(sky().dirWind(), before);
}

}  // namespace
}  // namespace brisolt
