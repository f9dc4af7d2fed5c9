/*
 * Units are dragged between the parade and an army, and each move is followed from the finger to
 * the confirming window, the request, the player's own counts and the server's army. Several
 * journeys hold or delay something on purpose, a lock, a reply or the finger itself, to see what
 * the screen does in between. Waits are therefore part of the checks: they decide whether a press
 * counts as a lift and whether a reply has arrived.
 */
#include <fmt/format.h>

#include "core/state/config.h"
#include "drive/sight.h"
#include "economy/rewards/lib_logs.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "military/svc_exchange_units.h"
#include "military/svc_msg_exchange.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/town_journey.h"
#include "town/lib_town.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

class Transfer : public TownJourney {
 protected:
  // The number also ends the node's name: "parade_1" is this unit in the parade's list.
  static constexpr UnitId recruit = 1;

  svcExchangeUnits& screen() const { return game().SCENES.get<svcExchangeUnits>(); }
  // Goes from the tab's position to the army's id in the player's state, then to the server's own
  // record. It returns a reference, so a test can change the army there before the screen asks for
  // it.
  server::FieldArmy& field_army(int position) {
    return driver.server().realm().world.armies.at(config().arms.at_position(position)->id);
  }

  // The wait gives the army's data time to arrive. A failed ASSERT leaves only this helper; the
  // calling test runs on.
  void open() {
    game().libTOWN.event_parade();
    player.wait(1500);
    ASSERT_TRUE(player.is_open(Scene::EXCHANGE_UNITS));
  }

  // Measures the node where it stands now, so a point must be taken again once a list has scrolled
  // and cannot be taken after the screen has closed.
  Point centre_of(std::string_view name) {
    const auto seen = player.find(drive::Label::name, name);
    return {(seen.bounds.left + seen.bounds.right) / 2, (seen.bounds.top + seen.bounds.bottom) / 2};
  }
  Point army_list() { return centre_of("army_list"); }
};

TEST_F(Transfer, AParadeUnitIsDraggedIntoTheArmyAndTheMoveIsProposedInFull) {
  open();
  ASSERT_TRUE(screen().army_home());
  const Amount at_home = config().units.of(recruit);
  // The move is limited by both sides. With 200 of 2800 places taken there is room for 2600, so
  // 300 units at home would all go, while 3000 would be cut to 2600.
  const Amount room = screen().capacity() - screen().army_load();
  ASSERT_GT(room, 0);

  player.long_drag(centre_of("parade_1"), army_list(), 500);
  ASSERT_TRUE(player.is_open(Scene::MSG_EXCHANGE));
  const Amount moved = std::min(room, at_home);
  player.tap_node("accept");
  const auto moves = sent("units.moveToArmy");
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves[0].field("quantity"), std::to_string(moved));
  player.wait(1500);
  EXPECT_EQ(config().units.of(recruit), at_home - moved);
  // Compares with the moved amount alone, so the first army must have no recruits beforehand.
  EXPECT_EQ(field_army(1).chunk.of(recruit), moved);
  EXPECT_EQ(game().LOG.events.back().result, "move_to_army");
  EXPECT_EQ(screen().army_load(), field_army(1).chunk.total()) << "the army's side is drawn again";
}

TEST_F(Transfer, NothingIsDroppedOnAnArmyThatIsAway) {
  // The army is sent walking on the server before the screen opens, so the screen learns of it
  // from the reply for the second tab.
  field_army(2).state = ArmyState::WALK;
  open();
  player.tap_node("army2");
  player.wait(1500);
  EXPECT_FALSE(screen().army_home());
  EXPECT_TRUE(player.shows_key("obj_exchange_units.no_town"));

  player.long_drag(centre_of("parade_1"), army_list(), 500);
  EXPECT_FALSE(player.is_open(Scene::MSG_EXCHANGE));
  EXPECT_TRUE(sent("units.moveToArmy").empty());
}

TEST_F(Transfer, AStateForAnotherTabsArmyIsLeftAlone) {
  field_army(2).state = ArmyState::WALK;
  open();
  ASSERT_TRUE(screen().army_home());
  // The first tab is open, so news of the second army must not touch it. The same state with the
  // first army's id is then accepted, which shows that the id decides.
  screen().update_army(ArmyState::WALK, config().arms.at_position(2)->id);
  EXPECT_TRUE(screen().army_home());
  screen().update_army(ArmyState::WALK, config().arms.at_position(1)->id);
  EXPECT_FALSE(screen().army_home());
}

TEST_F(Transfer, AShortPressDoesNothingAndTheTabIsKeptForTheNextOpening) {
  open();
  // 200 ms are too short for a lift.
  player.hold(centre_of("parade_1"), 200);
  EXPECT_FALSE(player.is_open(Scene::MSG_EXCHANGE));

  player.tap_node("army3");
  player.tap_node("close");
  open();
  EXPECT_EQ(screen().select_tab, "army3");
}

// The finger leaves before the unit is lifted: the list takes it and scrolls, and nothing is left in the air.
TEST_F(Transfer, ADragQuickerThanTheLiftLeavesNothingUp) {
  open();
  // Each time is shorter than the lift needs. The rounds share one open screen, so anything left
  // behind by one would show in the next.
  for (const Millis time : {50, 150, 250}) {
    SCOPED_TRACE(time);
    player.drag(centre_of("parade_1"), army_list(), time);
    player.wait(500);
    EXPECT_FALSE(player.shows_node("dragged_unit"));
    EXPECT_FALSE(player.shows_node("drop_zone"));
    EXPECT_FALSE(player.is_open(Scene::MSG_EXCHANGE));
    for (const char* list : {"parade_list", "army_list"}) {
      EXPECT_EQ(game().SCENES.control(Scene::EXCHANGE_UNITS, list)->alpha(), 1) << list;
    }
  }
  // Runs on the same screen, to show that the quick drags have not left the lists unable to lift.
  player.long_drag(centre_of("parade_1"), army_list(), 500);
  EXPECT_TRUE(player.is_open(Scene::MSG_EXCHANGE)) << "a unit held long enough is still lifted";
}

// A finger never lies still as it comes down: it may stray up to the press's reach, a twentieth of the screen's height,
// on either axis, and the unit is lifted all the same. Only beyond that does the list take the finger and scroll.
TEST_F(Transfer, AWobbleOfTheFingerAsItComesDownStillLiftsTheUnit) {
  open();
  const double reach = game().metrics._H * 0.05;
  struct Case {
    Point wobble;
    bool lifts;
  };
  // Two cases sit four units either side of the limit. On a screen 1920 high the reach is 96, so a
  // stray of 92 still lifts and one of 100 does not.
  for (const Case& one : {Case{{0, 20}, true}, Case{{0, -30}, true}, Case{{-30, 30}, true}, Case{{0, reach - 4}, true},
                          Case{{reach + 4, 0}, false}, Case{{0, reach + 4}, false}}) {
    SCOPED_TRACE(fmt::format("{}, {}", one.wobble.x, one.wobble.y));
    const Point at = centre_of("parade_1");
    const Point army = army_list();
    auto& input = game().engine.input;
    input.touch(TouchPhase::began, 0, at);
    player.wait(50);
    input.touch(TouchPhase::moved, 0, at + one.wobble);
    player.wait(50);
    // The finger comes halfway back, well within reach again. A press once lost must stay lost:
    // straying 100 and returning to 50 still lifts nothing.
    input.touch(TouchPhase::moved, 0, at + one.wobble * 0.5);
    // Together with the two waits before it this makes 500 ms of pressing, enough for a lift if
    // the press has survived.
    player.wait(400);
    EXPECT_EQ(player.shows_node("dragged_unit"), one.lifts);
    input.touch(TouchPhase::moved, 0, army);
    player.wait(100);
    const auto parade = game().SCENES.control(Scene::EXCHANGE_UNITS, "parade_list").as<ScrollView>();
    ASSERT_TRUE(parade);
    // In the sideways case the wobble has no height, so the scroll seen here comes from the
    // finger's way to the army.
    EXPECT_EQ(parade->content_position().y != 0, !one.lifts) << "a finger gone astray scrolls the list";
    input.touch(TouchPhase::ended, 0, army);
    player.wait(600);
    EXPECT_EQ(player.is_open(Scene::MSG_EXCHANGE), one.lifts);
    // Closes the window left by the cases that lift, so that each case starts without it.
    game().SCENES.hide(Scene::MSG_EXCHANGE);
    for (const char* list : {"parade_list", "army_list"}) {
      EXPECT_EQ(game().SCENES.control(Scene::EXCHANGE_UNITS, list)->alpha(), 1) << list;
    }
    // A scrolled list gets time to settle before the next case measures its points.
    player.wait(1000);
  }
}

TEST_F(Transfer, UnitsGoBackToTheParade) {
  open();
  // Unlike a move to the army, nothing limits this one: the army's whole count of unit 3 is
  // proposed.
  const Amount in_army = field_army(1).chunk.of(3);
  const Amount at_home = config().units.of(3);
  player.long_drag(centre_of("army_3"), centre_of("parade_list"), 500);
  ASSERT_TRUE(player.is_open(Scene::MSG_EXCHANGE));
  player.tap_node("accept");
  EXPECT_EQ(sent("units.moveToParade").at(0).field("quantity"), std::to_string(in_army));
  player.wait(1500);
  EXPECT_EQ(config().units.of(3), at_home + in_army);
  EXPECT_EQ(game().LOG.events.back().result, "move_to_parade");
}

TEST_F(Transfer, AReloadThatComesAfterClosingAsksForNoArmy) {
  open();
  player.long_drag(centre_of("parade_1"), army_list(), 500);
  ASSERT_TRUE(player.is_open(Scene::MSG_EXCHANGE));
  // The reload after the move is held back for 2000 ms, while the screen is closed after about
  // 300. The wait of 3000 below outlasts it, so the late reply does meet a closed screen.
  player.wire.delay("users.getArmies", 2000);
  player.tap_node("accept");
  player.wait(300);
  player.tap_node("close");
  // Drops the requests made while the screen was open, which may rightly have asked for an army.
  player.sent();
  player.wait(3000);
  EXPECT_THAT(player.sent(), Not(Contains("getArmy"))) << "asking would move the map's view";
}

// The tabs and the close button answer the finger as it comes down, each with its own sound, as the veil does.
TEST_F(Transfer, TheTabsAndTheCloseButtonActAsTheFingerComesDown) {
  open();
  auto& input = game().engine.input;
  const auto heard = [this] { return game().engine.audio.playing(static_cast<int>(Channel::sound)); };
  const Point tab = centre_of("army2");
  input.touch(TouchPhase::began, 0, tab);
  player.wait(50);
  EXPECT_EQ(screen().select_tab, "army2");
  EXPECT_EQ(heard(), "ui/scroll.mp3");
  input.touch(TouchPhase::ended, 0, tab);
  player.wait(1500);

  {
    // The lock is held by this value and released at the end of the block, after which the same
    // touch closes the screen.
    const auto held = screen().order_exit.hold();
    input.touch(TouchPhase::began, 0, centre_of("close"));
    player.wait(50);
    EXPECT_TRUE(player.is_open(Scene::EXCHANGE_UNITS));
    EXPECT_NE(heard(), "ui/click2.mp3") << "a leave that is refused makes no sound";
    input.touch(TouchPhase::ended, 0, centre_of("close"));
    player.wait(100);
    EXPECT_TRUE(player.is_open(Scene::EXCHANGE_UNITS));
  }
  // Taken before the touch, because the button is gone by the time the finger lifts.
  const Point close = centre_of("close");
  input.touch(TouchPhase::began, 0, close);
  player.wait(50);
  EXPECT_FALSE(player.is_open(Scene::EXCHANGE_UNITS));
  EXPECT_EQ(heard(), "ui/click2.mp3");
  input.touch(TouchPhase::ended, 0, close);
}

// Here the exit lock stops the close button and the veil but not the back key. In the building's
// information window the back key is refused too, so the two must not be given one common rule.
TEST_F(Transfer, TheBackKeyLeavesWhereTheControlsMayNot) {
  open();
  {
    const auto held = screen().order_exit.hold();
    player.tap_node("close");
    player.tap({5, 5});
    EXPECT_TRUE(player.is_open(Scene::EXCHANGE_UNITS));
    player.back();
    EXPECT_FALSE(player.is_open(Scene::EXCHANGE_UNITS));
  }
}

TEST_F(Transfer, ATabShowsNoFiguresOfTheArmyBeforeIt) {
  open();
  // An empty army would make the check for its missing total below meaningless.
  ASSERT_GT(screen().army_load(), 0);
  // Checked without any wait: until the second army's data arrives the tab counts as not at home
  // and must not show the first army's total.
  screen().check_tab("army2", true);
  EXPECT_FALSE(screen().army_home());
  EXPECT_FALSE(player.shows(std::to_string(field_army(1).chunk.total())));
  player.wait(1500);
  EXPECT_TRUE(screen().army_home());
}

TEST_F(Transfer, TheArmysCountStandsBeforeItsCapacityInEveryLanguage) {
  for (const Language language : {Language::international, Language::far}) {
    game().set_language(language);
    open();
    player.wait(1500);
    const Bounds slash = player.find(drive::Label::text, "/").bounds;
    // The bar's figures, on the slash's line: "200", "/" and "2800" from the left, as a fraction is written.
    const auto on_the_bar = [&](const std::string& figure) {
      // The same number may stand elsewhere on the screen, so only a text whose height overlaps
      // the slash's is accepted.
      for (const drive::Seen& seen : drive::look(game().engine.stage, drive::Label::text))
        if (seen.label == figure && seen.bounds.top < slash.bottom && seen.bounds.bottom > slash.top)
          return std::optional(seen.bounds);
      return std::optional<Bounds>();
    };
    const auto part = on_the_bar(std::to_string(screen().army_load()));
    const auto whole = on_the_bar(std::to_string(screen().capacity()));
    // Both figures are dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(part && whole) << static_cast<int>(language);
    EXPECT_LT(part->right, slash.left) << static_cast<int>(language);
    EXPECT_LT(slash.right, whole->left) << static_cast<int>(language);
    // Hidden before the next round changes the language, so that open() starts afresh in it.
    game().SCENES.hide(Scene::EXCHANGE_UNITS);
  }
}

}  // namespace
}  // namespace brisolt
