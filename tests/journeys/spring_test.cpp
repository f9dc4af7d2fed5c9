/*
 * Checks the spring screen, where 50 flowers are traded for goods, including a reply that comes
 * after the screen was left and the Persian form of the bonus text.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "events/svc_spring_info.h"
#include "support/journey.h"

namespace brisolt {
namespace {

class Spring : public Journey {
 protected:
  Amount flowers() const { return game().CONFIG.items.items.of(svcSpringInfo::flower); }
  void open() {
    game().SCENES.show<svcSpringInfo>();
    player.wait(300);
  }
};

TEST_F(Spring, FiftyFlowersBuyTheGoodsAndTheScreenReopensWithTheRest) {
  ASSERT_EQ(flowers(), 60);
  open();
  player.tap_node("spring_claim");
  player.wait(800);
  EXPECT_EQ(flowers(), 10);
  ASSERT_TRUE(player.is_open(Scene::INVENTORY));
  player.tap_node("spring_claim");  // Under the veil now.
  player.wait(300);
  EXPECT_EQ(flowers(), 10);

  player.tap_node("loot_1");
  player.wait(2000);
  EXPECT_FALSE(player.is_open(Scene::INVENTORY));
  EXPECT_TRUE(player.is_open(Scene::SPRING_INFO));
  // 60 - 50 leaves 10, too few for another trade, so the button is hidden.
  EXPECT_FALSE(game().SCENES.control(Scene::SPRING_INFO, "spring_claim")->visible());
  EXPECT_TRUE(player.shows(game().TEXTS("spring_event.you_have") + " 10"));
}

TEST_F(Spring, AReplyAfterLeavingStillSpendsTheFlowersAndDrawsNothing) {
  open();
  // The reply takes 1000 ms and the screen is left before it; the wait of 1500 ms covers its
  // arrival.
  player.wire.delay("users.get_reward_spring", 1000);
  player.tap_node("spring_claim");
  player.back();
  player.wait(1500);
  EXPECT_EQ(flowers(), 10);
  EXPECT_FALSE(player.is_open(Scene::SPRING_INFO));
  EXPECT_FALSE(player.is_open(Scene::INVENTORY));
}

TEST_F(Spring, TheAdvertisedBonusCarriesItsSignAfterTheFigureInPersian) {
  game().set_language(Language::far);
  open();
  std::string words = game().TEXTS("playerInfo.bonus.attackNpc");
  ASSERT_TRUE(words.ends_with('+'));
  // The plus is taken off the end of the words and expected after the figure instead, giving
  // "16+".
  words.pop_back();
  EXPECT_TRUE(player.shows(words + "16+"));
  EXPECT_FALSE(player.shows("+16"));
}

}  // namespace
}  // namespace brisolt
