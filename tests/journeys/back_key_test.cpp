#include <gmock/gmock.h>

#include "core/game.h"
#include "core/lib_add_load.h"
#include "core/lib_scenes.h"
#include "economy/rewards/rules/gift_gains.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_event.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/svc_info_purch.h"
#include "engine/scene/group.h"
#include "support/journey.h"

namespace brisolt {
namespace {

/// A new account on a tablet-shaped screen in Russian, where the first level's card covers the welcome's button.
class FirstLevel : public Launched {
 protected:
  FirstLevel() : Launched({.start = Start::beginner}, {.language = Language::ru, .size = {1536, 2048}}) {}

  /// Past the story, which the back key ends, to the welcome with the first level's card over the town.
  void SetUp() override {
    player.sign_in_and_load();
    player.wait_for(Scene::PREHISTORY);
    player.back();
    driver.wait_until("the first level's card", [&] { return game().GIFT_LEVEL.showed(); });
    player.wait(1000);
    ASSERT_TRUE(game().libADDLOAD.GR_TUTORIAL) << "the welcome stays until its button is pressed";
  }
};

// The card is no screen: with the town on top the back key asks whether to leave, over the card and the welcome, and
// the question's buttons take the taps.
TEST_F(FirstLevel, TheBackKeyAsksOverTheCardAndTheQuestionIsAnswered) {
  player.back();
  ASSERT_EQ(game().SCENES.top(), Scene::MSG);
  player.tap_key("gui.exit.4");
  EXPECT_FALSE(player.is_open(Scene::MSG));
  EXPECT_TRUE(game().GIFT_LEVEL.showed()) << "only its own button takes the card";
}

// The welcome stands over everything but the story, the card that came meanwhile too: its button's first tap is its.
TEST_F(FirstLevel, TheWelcomeStandsOverTheCardAndGoesAtTheFirstTap) {
  player.tap(game().libADDLOAD.GR_TUTORIAL->find("ok"));
  EXPECT_FALSE(game().libADDLOAD.GR_TUTORIAL);
  EXPECT_TRUE(game().GIFT_LEVEL.showed());
}

// Every card of the game lies in one layer, over the screens; whatever the back key asks stands over all of them.
TEST_F(Journey, TheQuitQuestionStandsOverEveryCard) {
  const Gains gains{.resources = {{"gold", 3000}, {"food", 9000}, {"ruby", 10}, {"wood", 400}}, .items = {{2, 2}}};
  struct Card {
    const char* name;
    std::function<void()> show;
    std::function<bool()> showed;
  };
  const Card cards[] = {
      {"a level's", [&] { game().GIFT_LEVEL.show_msg(2, gains); }, [&] { return game().GIFT_LEVEL.showed(); }},
      {"a gift's", [&] { game().GIFT.show_msg("First upgrade", gains); }, [&] { return game().GIFT.showed(); }},
      {"the spring's", [&] { game().gift_event.show_msg("Spring", gains); },
       [&] { return game().gift_event.showed(); }},
      {"what was received",
       [&] {
         game().infoPurch.buyThings({.capt = "Received", .things = {{1, 1}}});
       },
       [&] { return game().infoPurch.showed(); }},
  };
  for (const Card& card : cards) {
    card.show();
    player.wait(3000);
    ASSERT_TRUE(card.showed()) << card.name;
    player.back();
    ASSERT_EQ(game().SCENES.top(), Scene::MSG) << card.name;
    player.tap_key("gui.exit.4");
    EXPECT_FALSE(player.is_open(Scene::MSG)) << card.name << " card takes the tap meant for the question";
    EXPECT_TRUE(card.showed()) << card.name << " card stays until its own button";
    game().GIFT_LEVEL.hide();
    game().GIFT.hide();
    game().gift_event.hide();
    game().infoPurch.hide();
    player.wait(1000);
  }
}

}  // namespace
}  // namespace brisolt
