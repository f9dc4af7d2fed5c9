#include "drive/recovery.h"
#include "account/svc_need_update.h"
#include "app/welcome_window.h"
#include "core/game.h"
#include "core/lib_add_load.h"
#include "core/lib_scenes.h"
#include "drive/older_harness.h"
#include "economy/rewards/rules/gift_gains.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/svc_info_purch.h"
#include "economy/svc_market.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "support/journey.h"
#include "town/view/svc_town.h"
#include "ui/boxes/svc_message.h"
#include "world/older/svc_main.h"
#include "world/older/svc_map_pos.h"

namespace brisolt {
namespace {

using Recovery = Journey;

TEST_F(Recovery, SendsAwayABoxThatComesUpOnTheWayBack) {
  bool shown = false;
  Scope later(game().engine.scheduler);
  game().SCENES.on_change.listen(game().SCENES.lifetime(), [&] {
    if (game().SCENES.top() != Scene::WORLD || std::exchange(shown, true)) return;
    later.after(100, [&] {
      game().SCENES.show(&svcMessage::new_show, {.title = "Bind your account", .btn = {{"no", "Later"}}});
    });
  });
  drive::recover(player);
  EXPECT_TRUE(shown);
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

TEST_F(Recovery, TakesANewLevelsCardAndTheWelcome) {
  game().libADDLOAD.GR_TUTORIAL = draw_welcome_window(game());
  game().GIFT_LEVEL.show_msg(2, {});
  ASSERT_TRUE(game().GIFT_LEVEL.showed());
  drive::recover(player);
  EXPECT_FALSE(game().libADDLOAD.GR_TUTORIAL);
  EXPECT_FALSE(game().GIFT_LEVEL.showed());
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

TEST_F(Recovery, TakesTheWelcomeOverATownThatCameUpAgain) {
  game().libADDLOAD.GR_TUTORIAL = draw_welcome_window(game());
  game().SCENES.hide(Scene::TOWN);
  game().SCENES.show<svcTown>();
  player.wait(1000);
  drive::recover(player);
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

// A touch anywhere takes the card down, and the back key leaves it: the map button's tap would go to the card.
TEST_F(Recovery, TakesTheCardOfWhatWasReceived) {
  game().infoPurch.buyThings({.capt = "Received", .things = {{1, 1}}});
  drive::recover(player);
  EXPECT_FALSE(game().infoPurch.showed());
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

// The older map's go-to dialog lies outside the registry, and its field keeps the keyboard once tapped: left behind, it
// would take the back key's every press in the town for a field's.
TEST_F(Recovery, TakesTheOlderMapDownWithItsGoToDialog) {
  drive::bind_older_map(game());
  game().MAIN.show();
  game().mappos.show({});
  player.tap_node("mappos_x");
  ASSERT_TRUE(game().engine.input.keyboard_taken());
  drive::recover(player);
  EXPECT_FALSE(game().mappos.showed());
  EXPECT_FALSE(game().engine.input.keyboard_taken());
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

// The update's screen has no way back, and the bottom panel stays live over it when it comes over a town.
TEST_F(Recovery, LaunchesTheGameAgainFromTheUpdatesScreen) {
  game().SCENES.show<svcNeedUpdate>();
  game().SCENES.show<svcMarket>();
  drive::recover(player);
  EXPECT_FALSE(player.is_open(Scene::NEED_UPDATE));
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

}  // namespace
}  // namespace brisolt
