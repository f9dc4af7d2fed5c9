/*
 * Follows a barracks order from choosing the unit and amount, through production sped up with
 * items, to the soldiers being collected, and dismissal on the same screen as well. Each test
 * opens the real window and reads three places: the window, the client's state and the requests
 * that left. The base fixture sets the window up with no units of its own, so counts come from
 * what a test gives or recruits. A second fixture starts from an order already running, which the
 * speed-up window needs. Late and failing replies are tried throughout, because a window may have
 * been closed, turned to another unit or opened anew before they come.
 */
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "military/svc_boost_units.h"
#include "military/svc_units.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/town_journey.h"
#include "town/lib_town.h"
#include "tutorial/tutorial_core.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/text_input.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Field;

class Recruiting : public TownJourney {
 protected:
  void SetUp() override {
    TownJourney::SetUp();
    // Clears the client's counts of units 1 to 8, so that a test starts from none at home and adds
    // its own through give_units.
    for (UnitId unit = 1; unit <= 8; ++unit) config().units.erase(unit);
  }

  svcUnits& screen() const { return game().SCENES.get<svcUnits>(); }
  UnitId shown() const { return screen().shown()->unit.id; }
  /// At home, for the server and the client alike.
  void give_units(UnitId unit, Amount count) {
    driver.server().realm().world.players.at(config().user_info.id).units[unit] = count;
    config().units[unit] = count;
  }
  std::string amount() const { return screen().GUI.text_box->text(); }

  void open_barracks() {
    game().libTOWN.recruiting_build(barracks_slot);
    player.wait(1000);
    ASSERT_TRUE(player.is_open(Scene::RECRUIT_UNITS));
  }

  // Four backspaces empty the field, enough for the longest amount here, "1600". A field holding
  // five characters would keep its first one in front of the new text.
  void type_into(std::string_view field, std::string_view text) {
    player.tap_node(field);
    for (int i = 0; i < 4; ++i) player.press(Key::backspace);
    player.type(text);
    player.press(Key::enter);
  }
};

TEST_F(Recruiting, AnOrderIsSteppedTypedAndSent) {
  open_barracks();
  const UnitId unit = shown();
  // The steps add up: 10 + 100 - 10 = 100.
  player.tap_node("step_10");
  player.tap_node("step_100");
  player.tap_node("step_-10");
  EXPECT_EQ(amount(), "100");

  // On closing, the field rounds up to the next ten and stops at the most this barracks takes: 7
  // becomes 10, 123 becomes 130, 9999 becomes 1600.
  type_into("units_count", "7");
  EXPECT_EQ(amount(), "10");
  type_into("units_count", "9999");
  EXPECT_EQ(amount(), "1600");
  type_into("units_count", "123");
  EXPECT_EQ(amount(), "130");

  const Amount wood = config().res.of("wood");
  // Failures are played first with the same tap. The window and its 130 must outlast them, as the
  // next tap sends that very order.
  expect_harmless_failures("building.order", "units", barracks_slot, [this] { player.tap_node("recruit"); });
  // Drops the failed attempts, so that exactly one order is counted below.
  player.sent();
  player.tap_node("recruit");
  const auto orders = sent("building.order");
  ASSERT_EQ(orders.size(), 1);
  EXPECT_EQ(orders[0].field("quantity"), "130");
  EXPECT_EQ(orders[0].field("type"), std::to_string(unit));
  EXPECT_FALSE(player.is_open(Scene::RECRUIT_UNITS));
  EXPECT_EQ(at(barracks_slot).state, BuildingState::IN_PRODUCES);
  EXPECT_EQ(at(barracks_slot).order, 130);
  EXPECT_LT(config().res.of("wood"), wood);
  EXPECT_EQ(game().LOG.events.back().result, "hire_soldiers");
  EXPECT_EQ(game().LOG.events.back().count, 130);
}

TEST_F(Recruiting, TheAmountIsCheckedWhenTheFieldClosesAndWhenItIsSent) {
  open_barracks();
  player.tap_node("units_count");
  player.type("5");
  player.tap({20, 1500});  // Outside the field, which closes it unsubmitted.
  EXPECT_EQ(amount(), "10");

  // The tutorial writes into the field and sends at once.
  for (const auto& [text, sent_count] : {std::pair{"10", 1}, {"0", 0}, {"abc", 0}}) {
    player.sent();
    // Success would close the window. Holding the reply for 100 s, against waits of 100 ms, keeps
    // it open for the next amounts.
    player.wire.delay("building.order", 100'000);
    screen().GUI.text_box->set_text(text);
    // Called directly, without the button and without the field closing, so the amount has to be
    // checked at sending: "0" and "abc" must send nothing.
    screen().start_recruit();
    player.wait(100);
    EXPECT_EQ(sent("building.order").size(), sent_count) << text;
  }
}

TEST_F(Recruiting, ALateReplyLeavesTheWindowOpenedSince) {
  open_barracks();
  player.tap_node("step_10");
  // The order is still on its way when its window is closed and a second one opened. Its reply
  // comes during the last wait and must change the barracks without closing the new window.
  player.wire.delay("building.order", 3000);
  player.tap_node("recruit");
  player.tap_node("close");
  open_barracks();
  player.wait(4000);
  EXPECT_TRUE(player.is_open(Scene::RECRUIT_UNITS));
  EXPECT_EQ(at(barracks_slot).state, BuildingState::IN_PRODUCES) << "the order counts all the same";
}

TEST_F(Recruiting, TheCarouselStopsAtItsEndsAndShowsWhatIsLocked) {
  open_barracks();
  const auto& units = game().REFERENCE.units;
  // Counts the units of this building whose level requirement is above the barracks' own. The
  // assertion after it makes sure there is a locked one to show.
  const auto locked = std::ranges::count_if(
      units, [&](const UnitRow& unit) { return unit.building == 5 && unit.min_buildLevel > at(barracks_slot).level; });
  ASSERT_GT(locked, 0);
  // Ten turns are more than the carousel has places. The arrow is looked at before each tap
  // because it vanishes at the last unit.
  for (int turn = 0; turn < 10; ++turn) {
    if (screen().GUI.next->visible()) player.tap_node("next");
  }
  EXPECT_EQ(shown(), 8);
  EXPECT_FALSE(screen().GUI.next->visible());
  EXPECT_FALSE(screen().GUI.recruit->visible());
  EXPECT_TRUE(player.shows_key("obj_recruting_units.requied"));
}

TEST_F(Recruiting, DismissalIsCappedToTheUnitsAtHome) {
  open_barracks();
  const UnitId unit = shown();
  give_units(unit, 25);
  // The window is opened anew to take up the units given while it was showing.
  player.tap_node("close");
  open_barracks();

  player.tap_node("dismiss");
  // Nothing has been chosen yet, so this tap must bring the error and send nothing.
  player.tap_node("dismiss_dismiss");
  EXPECT_TRUE(player.shows_key("dismiss.err"));
  EXPECT_TRUE(sent("units.deleteUnits").empty());

  // 40 is asked for and 25 are at home, so the field falls back to 25, and that is what is sent.
  type_into("dismiss_count", "40");
  EXPECT_EQ(game().INPUT_TEXT.text_box("dismiss_count")->text(), "25");
  const Amount wood = config().res.of("wood");
  player.tap_node("dismiss_dismiss");
  EXPECT_EQ(sent("units.deleteUnits").at(0).field("quantity"), "25");
  EXPECT_EQ(config().units.of(unit), 0);
  EXPECT_GT(config().res.of("wood"), wood);
  EXPECT_EQ(screen().at_home(), 0);
  // The scene is asked first, so the control is looked up just when the window is open. A closed
  // window and an open one without the dismissal box both pass.
  EXPECT_FALSE(player.is_open(Scene::RECRUIT_UNITS) && game().SCENES.control(Scene::RECRUIT_UNITS, "dismiss_cancel"));
  EXPECT_FALSE(player.shows_picture("interface/dismiss/dismiss_btn.png"));
}

TEST_F(Recruiting, ALateDismissalLeavesAnotherUnitsFigure) {
  open_barracks();
  const UnitId unit = shown();
  give_units(unit, 25);
  // The neighbour gets a different count, so that the figure shown tells which unit it belongs to.
  give_units(unit - 1, 7);
  player.tap_node("close");
  open_barracks();

  player.tap_node("dismiss");
  player.tap_node("dismiss_step_10");
  // The reply is held for two seconds while the carousel turns to the neighbour. It must take 10
  // from the first unit, 25 to 15, and leave the 7 on the screen alone.
  player.wire.delay("units.deleteUnits", 2000);
  player.tap_node("dismiss_dismiss");
  player.tap_node("dismiss_cancel");
  player.tap_node("prev");
  player.wait(3000);
  EXPECT_EQ(config().units.of(unit), 15);
  EXPECT_EQ(screen().at_home(), 7);
}

TEST_F(Recruiting, EachUnitsOrderBeginsAtNothingAndAHeldWindowKeepsStill) {
  open_barracks();
  const UnitId first = shown();
  player.tap_node("step_10");
  EXPECT_EQ(amount(), "10");
  player.tap_node("next");
  player.wait(600);
  player.tap_node("prev");
  player.wait(600);
  EXPECT_EQ(amount(), "0");

  Audio& audio = game().engine.audio;
  // Kept in a named variable so that the hold lasts through the loop and the checks after it.
  const auto held = screen().order_click.hold();
  for (const char* control : {"step_10", "next", "close"}) {
    // Silences what earlier taps left, so that any sound found afterwards comes from the tap being
    // tried.
    game().sound.stop_all();
    player.tap_node(control);
    EXPECT_EQ(audio.playing(static_cast<int>(Channel::sound)), "") << control;
  }
  EXPECT_EQ(amount(), "0");
  EXPECT_EQ(shown(), first) << "the carousel did not turn";
  EXPECT_TRUE(player.is_open(Scene::RECRUIT_UNITS));
}

TEST_F(Recruiting, TheStepsLieUnderTheirPaintedSignsInEitherDirection) {
  game().set_language(Language::far);
  open_barracks();
  // Positions are compared because the signs are part of the painted background: were the buttons
  // mirrored with the language, a tap on +100 would take units away.
  const auto left_of = [this](std::string_view name) { return player.find(drive::Label::name, name).bounds.left; };
  EXPECT_LT(left_of("step_-100"), left_of("step_-10"));
  EXPECT_LT(left_of("step_-10"), left_of("step_10"));
  EXPECT_LT(left_of("step_10"), left_of("step_100"));
  player.tap_node("step_100");
  EXPECT_EQ(amount(), "100");
}

TEST_F(Recruiting, ACostFollowsItsSlashInPersianToo) {
  // Collects the costs with their slash cut off: "/250" gives "250" when the slash is sought in
  // front, "250/" gives the same when it is sought behind. A lone slash is passed over.
  const auto costs = [this](bool right_to_left) {
    std::vector<std::string> found;
    for (const std::string& text : player.texts()) {
      const bool slash_first = text.starts_with('/'), slash_last = text.ends_with('/');
      if (text.size() > 1 && (right_to_left ? slash_last : slash_first)) {
        found.push_back(right_to_left ? text.substr(0, text.size() - 1) : text.substr(1));
      }
    }
    return found;
  };
  open_barracks();
  player.tap_node("step_10");
  const auto left_to_right = costs(false);
  ASSERT_FALSE(left_to_right.empty());
  game().SCENES.hide(Scene::RECRUIT_UNITS);

  game().set_language(Language::far);
  open_barracks();
  // The same amount as before, so that the costs in both languages can be compared as they are.
  player.tap_node("step_10");
  EXPECT_EQ(costs(false), left_to_right);
  EXPECT_TRUE(costs(true).empty());
}

TEST_F(Recruiting, TheFoodBadgeOpensTheGuideOnItsPageWhenDrawnUnderTheLessonsOverlay) {
  // Closes both scenes after the tap, so that the second case starts from the same state as the
  // first.
  const auto opens_guide = [&] {
    player.tap_node("food_factor");
    const bool opened = player.is_open(Scene::TUTORIAL);
    game().SCENES.hide(Scene::TUTORIAL);
    game().SCENES.hide(Scene::RECRUIT_UNITS);
    return opened;
  };
  game().SCENES.show<svcUnits>({.build = at(barracks_slot), .count = 50'000});
  player.wait(600);
  EXPECT_FALSE(opens_guide()) << "without the overlay";

  // The overlay has to stand before the window is shown, since the badge is tried as it was drawn.
  game().coreTUTORIAL.check_open_box({.pos = TutorialBox::Side::up});
  game().SCENES.show<svcUnits>({.build = at(barracks_slot), .count = 50'000});
  player.wait(600);
  EXPECT_TRUE(opens_guide()) << "drawn under the overlay";
}

class RecruitingBoost : public Recruiting {
 protected:
  static constexpr ItemId five_minutes = 111, one_hour = 114;

  void SetUp() override {
    Recruiting::SetUp();
    open_barracks();
    // Puts 100 units into production and makes sure of it. Every test of this fixture builds on
    // that order, and its request is dropped so that later counts start at nothing.
    screen().GUI.text_box->set_text("100");
    screen().start_recruit();
    player.wait(600);
    ASSERT_EQ(at(barracks_slot).state, BuildingState::IN_PRODUCES);
    player.sent();
  }

  void open_boost() {
    game().libTOWN.boost_build(barracks_slot);
    player.wait(600);
  }
};

TEST_F(RecruitingBoost, ItemsOfTwoKindsAreSentOnceWhenTheyCoverTheRest) {
  const Seconds left = at(barracks_slot).timeFlag - game().now();
  // More than five minutes must be left, or the first item alone would cover the order and a
  // second kind would not be needed.
  ASSERT_GT(left, 300);
  const Amount five = config().items.items.of(five_minutes);
  const Amount hour = config().items.items.of(one_hour);

  open_boost();
  player.tap_node("btn_boost_r5");
  EXPECT_TRUE(sent("building.boostunits").empty()) << "nothing leaves while the window is open";
  while (player.is_open(Scene::BOOST_UNITS)) player.tap_node("btn_boost_r60");

  const auto boosts = sent("building.boostunits");
  ASSERT_EQ(boosts.size(), 1);
  const std::string list = boosts[0].field("boost_list").value_or("");
  // The list is made of pairs of item and count. Either pair may come first, so both orders are
  // accepted.
  EXPECT_TRUE(list == "111,1,114,1" || list == "114,1,111,1") << list;
  EXPECT_EQ(at(barracks_slot).state, BuildingState::END_PRODUCES);
  EXPECT_EQ(config().items.items.of(five_minutes), five - 1);
  EXPECT_EQ(config().items.items.of(one_hour), hour - 1);
  EXPECT_EQ(game().LOG.events.back().action, "boost_units");

  const UnitId unit = at(barracks_slot).resource;
  const Amount before = config().units.of(unit);
  game().libTOWN.collect_build(barracks_slot);
  player.wait(600);
  EXPECT_EQ(config().units.of(unit), before + 100);
}

TEST_F(RecruitingBoost, ClosingUntouchedSendsNothingAndAFailureKeepsTheItems) {
  open_boost();
  player.tap_node("close");
  EXPECT_TRUE(sent("building.boostunits").empty());

  const Amount five = config().items.items.of(five_minutes);
  // Choosing an item and closing is what sends it, so each failing round has to open the window
  // again.
  expect_harmless_failures("building.boostunits", "error_boost_units", barracks_slot, [this] {
    open_boost();
    player.tap_node("btn_boost_r5");
    player.tap_node("close");
  });
  open_boost();
  EXPECT_EQ(config().items.items.of(five_minutes), five);
  EXPECT_TRUE(player.shows(std::to_string(five)));
}

TEST_F(RecruitingBoost, UseAndBuyAreWrittenInTheButtonsOneInk) {
  // Without this item its row offers to buy, while rows of held items offer to use, so both labels
  // are on the screen at once.
  config().items.items.erase(five_minutes);
  open_boost();
  for (const std::string key : {"boost_units.buy", "boost_units.use"}) {
    const auto label = player.find(drive::Label::text, game().TEXTS(key)).node.as<Text>();
    ASSERT_TRUE(label) << key;
    EXPECT_EQ(label->style().color, button_ink) << key;
  }
}

TEST_F(RecruitingBoost, AnOrderThatHasEndedClosesTheWindowAtOnce) {
  // Goes one second past the order's end: with 600 s left, 601,000 ms are skipped.
  driver.skip((at(barracks_slot).timeFlag - game().now() + 1) * 1000, 10'000);
  game().SCENES.show<svcBoostUnits>(at(barracks_slot));
  player.wait(100);
  EXPECT_FALSE(player.is_open(Scene::BOOST_UNITS));
  EXPECT_TRUE(sent("building.boostunits").empty());
}

}  // namespace
}  // namespace brisolt
