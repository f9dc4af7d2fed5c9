#include <gmock/gmock.h>

#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "economy/rewards/svc_bonus.h"
#include "support/town_journey.h"

namespace brisolt {
namespace {

class RewardsWindows : public TownJourney {};

TEST_F(RewardsWindows, TheBonusListShowsWornThingsForGoodAndDropsWhatRunsOut) {
  const Millis now = game().now() * 1000;
  config().bonus = {{"attackArmy_25", {.key = now + 3'600'000, .value = 25}},
                    {"moveArmy", {.key = now - 1000, .value = 10}},
                    {"vipattackArmy", {.key = now + 60'000, .value = 5}}};
  game().SCENES.show(&svcBonus::create);
  EXPECT_TRUE(game().SCENES.control(Scene::BONUS, "bonus_1")) << "the crown worn in slot 1";
  EXPECT_TRUE(game().SCENES.control(Scene::BONUS, "bonus_moveArmy"));
  EXPECT_FALSE(game().SCENES.control(Scene::BONUS, "left_1")) << "a worn thing has no count-down";
  player.wait(svcBonus::tick + 50);
  EXPECT_FALSE(game().SCENES.control(Scene::BONUS, "bonus_moveArmy"));
  EXPECT_FALSE(config().bonus.contains("moveArmy"));
  EXPECT_TRUE(game().SCENES.control(Scene::BONUS, "bonus_vip"));

  player.wait(60'000);
  EXPECT_FALSE(game().SCENES.control(Scene::BONUS, "bonus_vip"));
  EXPECT_TRUE(game().SCENES.control(Scene::BONUS, "bonus_attackArmy_25"));
}

}  // namespace
}  // namespace brisolt
