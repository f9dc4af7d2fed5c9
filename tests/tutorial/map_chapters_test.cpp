/*
 * Plays the map's three chapters against the local server, from the end of the town's lessons to
 * the offer of a code. A chapter's step is one digit of the progress string: the tests touch a
 * ring, the words or an opponent and then read the digit to see whether the step moved. The digit
 * is written in the client first and reaches the server only with a push, so checks of the
 * server's copy come after a wait. Some tests play up to their step, while others write the digits
 * themselves and call `check_events` to have the step shown.
 */
#include <functional>

#include "core/lib_exit_game.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "drive/pupil.h"
#include "economy/svc_items.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "military/svc_info_armies.h"
#include "panels/svc_down_panel.h"
#include "server/realm.h"
#include "server/server.h"
#include "server/world/sites.h"
#include "support/journey.h"
#include "support/lessons.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/rules/progress.h"
#include "tutorial/tutorial_core.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

using testing::HasSubstr;
using testing::Not;

// Positions in the progress string, counted from 1. A chapter's digit climbs from 0 as its steps
// pass and ends at 9, which is `TutorialCore::done`, so all three finished read as "999".
constexpr int fights = 30, army = 31, closing = 32;

/// A new player who has been through the town's lessons, in the town.
class MapChapters : public Journey {
 protected:
  MapChapters() : Journey({.start = Start::beginner}) {}
  void SetUp() override {
    Journey::SetUp();
    drive::pass_the_town_lessons(player);
  }

  TutorialCore& tutorial() const { return game().coreTUTORIAL; }
  int digit(int position) const { return tutorial().get_bit(position); }
  server::World& world() { return driver.server().realm().world; }
  server::Player& me() { return world().players.at(game().CONFIG.user_info.id); }
  // Both ends are positions counted from 1 and both are included: 30 to 32 becomes `substr(29,
  // 3)`.
  std::string on_server(int from, int to) { return me().progress.tutorial.substr(from - 1, to - from + 1); }

  // The ring fades in, so its being there is not enough: it counts as shown once it is nearly
  // opaque.
  bool ring_is_shown() const { return tutorial().GUI.fire && tutorial().GUI.fire->alpha() > 0.9; }
  void tap_ring() {
    // Up to ten seconds are given in half-second steps, as a step may first wait for a march or a
    // scene. If the ring stays away, the three digits printed tell which step the chapters stopped
    // at.
    for (int waited = 0; waited < 10'000 && !ring_is_shown(); waited += 500) player.wait(500);
    ASSERT_TRUE(ring_is_shown()) << digit(fights) << digit(army) << digit(closing);
    player.tap(tutorial().GUI.fire->screen_bounds().center());
    player.wait(1'500);
  }
  /// Words passed by a touch anywhere, and the map's opponents fought, as every journey plays them.
  Lessons lessons{player};
  void touch_anywhere() { lessons.touch_anywhere(); }
  void fight_an_opponent() { lessons.fight_an_opponent(); }
  /// From the ring on the map's button, through the words on the map, to the first fight won.
  void win_the_first_fight() {
    tap_ring();
    // A failed ASSERT in `tap_ring` returns from that helper alone. Without this check the fight
    // would be tried with the map never opened.
    if (HasFatalFailure()) return;
    touch_anywhere();
    fight_an_opponent();
  }
  /// Where a tap on the step's words lands.
  Point words_box() const { return tutorial().GUI.bg ? tutorial().GUI.bg->screen_bounds().center() : Point{}; }
  static const char* army_pointer() { return "army_pointer"; }
  std::string words() const { return tutorial().GUI.write ? tutorial().GUI.write->text() : ""; }
};

TEST_F(MapChapters, APlayerWhoFollowsThePointerFightsUsesTheLootBringsTheArmyHomeAndIsOfferedACode) {
  player.wait(4'000);
  EXPECT_TRUE(player.shows_key("itutorial.tutorial_fight_1"));
  tap_ring();
  ASSERT_EQ(digit(fights), 1);
  EXPECT_EQ(game().SCENES.top(), Scene::WORLD);
  touch_anywhere();
  ASSERT_EQ(digit(fights), 2);

  fight_an_opponent();
  ASSERT_EQ(digit(fights), 3) << "the first fight";
  touch_anywhere();
  ASSERT_EQ(digit(fights), 4) << "two more opponents came";
  fight_an_opponent();
  // The second win leaves the digit where it was. This step asks for both of the new opponents, so
  // only the next win moves it to 5.
  EXPECT_EQ(digit(fights), 4);
  fight_an_opponent();
  ASSERT_EQ(digit(fights), 5) << "the third fight";
  player.wait(2'000);
  EXPECT_EQ(on_server(fights, fights), "5");

  touch_anywhere();
  ASSERT_EQ(digit(fights), 6);
  tap_ring();
  ASSERT_TRUE(player.is_open(Scene::ITEMS));
  ASSERT_EQ(digit(fights), 7);
  tap_ring();
  ASSERT_EQ(digit(fights), 8);
  // Counted just before the tap that uses one, so that whatever the fights brought in earlier does
  // not disturb the comparison.
  const Amount elixirs = game().CONFIG.items.items.of(12);
  tap_ring();
  EXPECT_EQ(digit(fights), TutorialCore::done);
  EXPECT_EQ(game().CONFIG.items.items.of(12), elixirs - 1) << "the elixir was used";
  player.tap_node("tutorial_back_ring");
  EXPECT_FALSE(player.is_open(Scene::ITEMS));

  player.wait(4'000);
  // The army still stands where it won the last fight, and its words say so, rather than sending the player to look
  // for it by the castle.
  const Army& in_the_field = *game().CONFIG.arms.at_position(1);
  EXPECT_NE(in_the_field.position, game().CONFIG.world.my_castle->position());
  EXPECT_THAT(words(), Not(HasSubstr("castle")));
  touch_anywhere();
  ASSERT_EQ(digit(army), 1);
  player.tap_node(army_pointer());
  player.tap_node("info");
  ASSERT_TRUE(player.is_open(Scene::INFO_ARMIES));
  ASSERT_EQ(digit(army), 2);
  tap_ring();
  ASSERT_EQ(digit(army), 3);
  touch_anywhere();
  touch_anywhere();
  ASSERT_EQ(digit(army), 5);
  tap_ring();
  EXPECT_FALSE(player.is_open(Scene::INFO_ARMIES));
  ASSERT_EQ(digit(army), 6);
  touch_anywhere();
  ASSERT_EQ(digit(army), 7);
  player.tap_node(army_pointer());
  player.tap_node("castle");
  ASSERT_EQ(digit(army), 8);
  touch_anywhere();
  ASSERT_EQ(digit(army), TutorialCore::done);

  // The wait also gives the army time to finish its march, which the state checked next depends
  // on.
  player.wait(4'000);
  // Home by the time of the last words on the map, which no longer speak of the march.
  EXPECT_EQ(game().CONFIG.arms.at_position(1)->state, ArmyState::DEFENSE);
  EXPECT_THAT(words(), Not(HasSubstr("way home")));
  touch_anywhere();
  ASSERT_EQ(digit(closing), 1);
  tap_ring();
  EXPECT_TRUE(player.is_open(Scene::TOWN));
  player.wait(2'000);
  ASSERT_TRUE(player.shows_key("itutorial.tutorial_promocode.txt_body"));
  // This answer leads to the box for a player who has no code, and the chapter still ends as done.
  player.tap_text(game().TEXTS("army_msg.teleport", 3));
  player.wait(2'000);
  EXPECT_TRUE(player.shows_key("itutorial.tutorial_promocode.no_promocode"));
  EXPECT_EQ(digit(closing), TutorialCore::done);
  player.wait(2'000);
  EXPECT_EQ(on_server(30, 32), "999");
  EXPECT_EQ(on_server(11, 20), "9999999999");
}

TEST_F(MapChapters, ATouchOnARingedOpponentPassesTheWordsAndOpensItsMenuAtOnce) {
  player.wait(4'000);
  tap_ring();
  ASSERT_EQ(digit(fights), 1);
  std::optional<Point> place;
  // The opponents of a lesson belong to one pupil, so the site is looked up by its kind and by
  // this player's id. If several match, the last one found is used.
  for (const auto& [id, site] : world().sites)
    if (site.kind == server::tutorial_monster && site.pupil == game().CONFIG.user_info.id) place = site.position;
  ASSERT_TRUE(place);
  player.wait(6'000);  // The words, and then the time before a touch passes them.
  auto& map = game().SCENES.get<svcWorld>();
  // The screen position is worked out only now, after the wait, because it depends on where the
  // map stands at the moment of the tap.
  player.tap(map.get_screen_pos(*place));
  EXPECT_EQ(digit(fights), 2);
  EXPECT_TRUE(player.shows_node("attack")) << "the one touch reached the opponent too";
}

TEST_F(MapChapters, WordsThatATouchPassesPassAsWellByATouchOnTheirOwnBoxEvenAfterAnEarlyOne) {
  player.wait(4'000);
  win_the_first_fight();
  ASSERT_EQ(digit(fights), 3) << "the first fight";
  ASSERT_TRUE(tutorial().GUI.bg);
  const Point box = words_box();
  // An early tap must neither pass the step nor use up the later one. The digit stays 3 after five
  // more seconds, and the next tap takes it to 4.
  player.tap(box);  // Before the words may be passed.
  player.wait(5'000);
  EXPECT_EQ(digit(fights), 3);
  player.tap(box);
  player.wait(1'500);
  EXPECT_EQ(digit(fights), 4) << "the words' box passed them";
}

TEST_F(MapChapters, ATapOnTheWordsOfAStepWithARingLeavesTheStepToTheRing) {
  player.wait(4'000);
  ASSERT_TRUE(ring_is_shown());
  ASSERT_TRUE(tutorial().GUI.bg);
  const Point box = words_box();
  // Two taps are made because the first on a box of words may do no more than end their typing.
  // The second is the one that could pass the step, and here it must not.
  player.tap(box);
  player.wait(1'000);
  player.tap(box);
  player.wait(1'500);
  EXPECT_EQ(digit(fights), 0);
  EXPECT_TRUE(ring_is_shown()) << "the ring on the map's button is still to be tapped";
  tap_ring();
  EXPECT_EQ(digit(fights), 1);
}

TEST_F(MapChapters, TheFightsAreCountedAfreshAtEverySignIn) {
  player.wait(4'000);
  win_the_first_fight();
  ASSERT_EQ(digit(fights), 3) << "the first fight";

  // The same account again: the server has the chapter at its start, since the first fight is not pushed.
  game().libEXIT.start({});
  player.wait_for(Scene::START);
  player.wait(1'000);
  player.sign_in();
  player.wait(4'000);
  ASSERT_EQ(digit(fights), 0);
  // The digit goes from 0 to 3 again with a single win. A win remembered from before the logout
  // would make this one count as the second.
  win_the_first_fight();
  EXPECT_EQ(digit(fights), 3) << "the first fight of this sign-in";
}

TEST_F(MapChapters, TheArmysLastWordsStandAboveTheirRingAndLeaveThePanelsTopInSight) {
  game().SCENES.hide(Scene::TOWN);
  game().SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
  player.wait(1'000);  // The town's pointer to the map goes.
  // The fights are marked done first, as the army's chapter comes after them. `with_digit` returns
  // a new string, so the second change is built on the first and both are stored together.
  const auto progress = progress::with_digit(*game().CONFIG.itutorial, fights, TutorialCore::done);
  game().CONFIG.itutorial = progress::with_digit(progress, army, 5);
  game().SCENES.show<svcInfoArmies>();
  game().mapTUTORIAL.check_events();
  // Ring and words need not appear in the same frame, and both are measured below, so the loop
  // waits until the two are there.
  for (int waited = 0; waited < 5'000 && !(tutorial().GUI.fire && tutorial().GUI.bg); waited += 500) player.wait(500);
  ASSERT_TRUE(tutorial().GUI.fire && tutorial().GUI.bg);
  player.wait(1'000);

  const auto& metrics = game().metrics;
  const Bounds ring = tutorial().GUI.fire->screen_bounds(), words = tutorial().GUI.bg->screen_bounds();
  const auto tabs = game().SCENES.control_bounds(Scene::INFO_ARMIES, "tab_formation");
  ASSERT_TRUE(tabs);
  EXPECT_LE(ring.bottom, metrics.SAFE_Y + metrics._H + 1) << "the ring is whole on the screen";
  EXPECT_GE(words.top, tabs->bottom) << "the army's figures and tabs stay in sight";
  // The circle is taken as 0.8 of the ring picture's height. For a ring 200 high centred at 1700,
  // the words must end by 1700 - 80 + 1 = 1621.
  EXPECT_LE(words.bottom, ring.center().y - 0.8 * ring.height() / 2 + 1) << "the words leave their ring's circle free";
  player.tap(ring.center());
  EXPECT_FALSE(player.is_open(Scene::INFO_ARMIES));
  EXPECT_EQ(digit(army), 6);
}

TEST_F(MapChapters, ALogoutWhileAStepWaitsLeavesNothingOfItOnTheTitleScreen) {
  // Closing the screens for the logout asks the chapters what to show, with the town still on top for a moment.
  for (const int step : {0, 6}) {
    SCOPED_TRACE(step);
    game().CONFIG.itutorial = progress::with_digit(*game().CONFIG.itutorial, fights, step);
    game().mapTUTORIAL.check_events();
    game().libEXIT.start({});
    player.wait_for(Scene::START);
    // A step that was still on its way at the logout gets three seconds to appear, so the checks
    // below would catch a late one as well.
    player.wait(3'000);
    EXPECT_FALSE(tutorial().showed);
    EXPECT_FALSE(tutorial().GUI.fire);
    EXPECT_FALSE(game().SCENES.get<svcLoader>().mini_bg);
    player.sign_in();
    player.wait(1'000);
  }
}

}  // namespace
}  // namespace brisolt
