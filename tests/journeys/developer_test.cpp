#include "account/title/svc_reg.h"
#include "core/developer/svc_debug_list.h"
#include "core/state/settings.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

class Developer : public Journey {
 protected:
  Developer()
      : Journey({},
                {.language = Language::international, .adjust = [](Settings& settings) { settings.is_debug = true; }}) {
  }
};

TEST_F(Journey, APlayersRegistrationFormHasNoWayToTheDevelopersList) {
  game().SCENES.show<svcReg>();
  EXPECT_THAT(player.pictures(), Not(Contains("interface/btn_debug.png")));
}

TEST_F(Developer, TheLauncherListsItsScreensInRussianAndOpensOnlyThoseThatExist) {
  game().SCENES.show<svcReg>();
  player.tap_node("btn_debug");
  ASSERT_TRUE(player.is_open(Scene::DEBUGLIST));
  EXPECT_EQ(svcDebugList::entries().size(), 10U);
  EXPECT_TRUE(player.shows("Профиль другого игрока"));
  EXPECT_TRUE(player.shows("Альянс - Рейтинги"));

  player.tap_node("sc_6");  // The alliance's statistics have no screen.
  player.tap_node("svc_8");
  EXPECT_EQ(player.screens().back(), "DEBUGLIST");
  EXPECT_TRUE(player.sent().empty());

  player.tap_node("sc_8");
  player.wait_for(Scene::PLAYER);
  EXPECT_TRUE(player.is_open(Scene::PLAYER));
}

}  // namespace
}  // namespace brisolt
