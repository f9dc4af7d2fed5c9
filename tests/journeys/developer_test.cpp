/*
 * Checks the list from which a developer opens screens directly: it is reached by a button on the
 * registration form that shows only with the debug setting on, and each bound label leads to its
 * screen while an unbound one does nothing. The Developer fixture differs from Journey only in how
 * it is set up.
 */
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
  // The setting is adjusted through the constructor, so it holds from the start of the game and
  // before any form is built.
  Developer()
      : Journey({},
                {.language = Language::international, .adjust = [](Settings& settings) { settings.is_debug = true; }}) {
  }
};

// Uses the plain Journey fixture, whose settings are left as a player has them.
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
  // The list is still the last screen, so neither tap opened anything over it.
  EXPECT_EQ(player.screens().back(), "DEBUGLIST");
  EXPECT_TRUE(player.sent().empty());

  player.tap_node("sc_8");
  player.wait_for(Scene::PLAYER);
  EXPECT_TRUE(player.is_open(Scene::PLAYER));
}

TEST_F(Developer, EachBoundFormOpensItsScreen) {
  game().SCENES.show<svcDebugList>();
  struct Case {
    const char* label;
    Scene screen;
  };
  for (const Case& each : {Case{"sc_1", Scene::ALLIANCE_CREATE}, Case{"sc_2", Scene::ALLIANCE_SELECT},
                           Case{"sc_3", Scene::ALLIANCE_MAIN}, Case{"svc_3", Scene::ALLIANCE_MAIN},
                           Case{"sc_4", Scene::ALLIANCE_SETTINGS}, Case{"svc_4", Scene::ALLIANCE_SETTINGS},
                           Case{"sc_5", Scene::ALLIANCE_MEMBERS}, Case{"sc_7", Scene::FLAG_CONSTRUCTOR},
                           Case{"sc_9", Scene::PROFILE_SETTINGS}, Case{"sc_10", Scene::ALLIANCE_RAITING}}) {
    player.tap_node(each.label);
    player.wait_for(each.screen);
    EXPECT_TRUE(player.is_open(each.screen)) << each.label;
    // The list is shown once, before the loop, and each screen has to go before the next label can
    // be tapped.
    game().SCENES.hide(each.screen);
    player.wait(600);
    // The flag's choice goes back to the card that it came from.
    if (player.is_open(Scene::ALLIANCE_MAIN)) game().SCENES.hide(Scene::ALLIANCE_MAIN);
    player.wait(600);
  }
}

}  // namespace
}  // namespace brisolt
