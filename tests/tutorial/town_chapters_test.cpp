#include <algorithm>
#include <functional>

#include "core/lib_exit_game.h"
#include "core/lib_navigation.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/svc_chest_break.h"
#include "economy/svc_store.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "military/svc_units.h"
#include "panels/svc_down_panel.h"
#include "server/durations.h"
#include "server/realm.h"
#include "server/server.h"
#include "server/world/sites.h"
#include "support/journey.h"
#include "support/lessons.h"
#include "town/lib_town.h"
#include "town/view/svc_town.h"
#include "town/windows/svc_create_build.h"
#include "tutorial/rules/progress.h"
#include "tutorial/town_tutorial.h"
#include "tutorial/tutorial_core.h"
#include "ui/boxes/svc_message.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

constexpr int chest_chapter = 10;
constexpr ItemId first_chest = 70;
constexpr int farm_slot = 21, guild_slot = 13, military_center_slot = 9, barracks_slot = 6;

/// A new player in the town, whom the town's lessons take in hand.
class TownChapters : public Journey {
 protected:
  TownChapters() : Journey({.start = Start::beginner}) {}

  TutorialCore& tutorial() const { return game().coreTUTORIAL; }
  server::Player& me() { return driver.server().realm().world.players.at(game().CONFIG.user_info.id); }
  std::string digits(int from, int to) const {
    return game().CONFIG.itutorial ? game().CONFIG.itutorial->substr(from - 1, to - from + 1) : "";
  }
  std::string on_server(int from, int to) { return me().progress.tutorial.substr(from - 1, to - from + 1); }

  /// What a player does: the cards that come up are taken, and then the ring is touched, where the pointer shows.
  /// Nothing is touched once the chapter at `until` is done.
  void follow_pointer(int until = 0) { lessons.follow_pointer(until); }
  void await_ring() { lessons.await_ring(); }
  bool ring_is_shown() const { return lessons.ring_is_shown(); }
  /// Follows the pointer until the chapter at that position is done.
  void follow_until_done(int position) { lessons.follow_until_done(position); }
  bool town_is_free() const {
    const auto& town = game().SCENES.get<svcTown>();
    return town.order_click.free() && town.order_moved.free() && game().navigation.order_back.free() &&
           game().SCENES.get<svcDownPanel>().order_click.free() && game().SCENES.get<svcMessage>().order_click.free();
  }
  const Building* at(int slot) const { return game().CONFIG.buildings.at_slot(slot); }

  void play_the_whole_tutorial(const std::function<void()>& before_the_boost = {});
  /// The castle has risen, and its gift's card is up: the player signs in again at that step.
  void await_the_castles_gift();
  /// The town's lessons done but for the parade's, whose first ring has been touched; the parade holds 300 soldiers
  /// that the barracks do not train.
  void open_the_parades_lesson();

  // On the map, played as every journey plays it.
  Lessons lessons{player};
  void touch_anywhere() { lessons.touch_anywhere(); }
  void fight_an_opponent() { lessons.fight_an_opponent(); }
};

/// The whole of the tutorial, played by tapping where the pointer shows. `before_the_boost` runs once the recruits have
/// been ordered, when the boosting chapter is due.
void TownChapters::play_the_whole_tutorial(const std::function<void()>& before_the_boost) {
  EXPECT_EQ(digits(11, 20), "0000000000");
  player.wait(3'000);
  EXPECT_TRUE(tutorial().GR_BTN) << "the skip button comes with the first step";
  EXPECT_FALSE(town_is_free());

  follow_until_done(15);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(at(farm_slot) && at(guild_slot) && at(military_center_slot) && at(barracks_slot));
  EXPECT_EQ(at(farm_slot)->name, "food_farm");
  EXPECT_EQ(at(guild_slot)->name, "guild_of_miners");
  EXPECT_EQ(at(military_center_slot)->name, "militarycenter");
  EXPECT_EQ(at(barracks_slot)->name, "barracks");
  EXPECT_EQ(at(1)->level, 2) << "the castle was upgraded, and boosted for free";
  EXPECT_TRUE(me().profile.has_claimed(2)) << "the gift of the first castle upgrade";
  player.wait(2'000);
  EXPECT_EQ(on_server(11, 15), "99999");

  // The tasks window, and the hospital that its task asks for.
  follow_until_done(16);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(at(8));
  EXPECT_EQ(at(8)->name, "hospital");
  player.wait(2'000);
  EXPECT_TRUE(me().profile.has_claimed(201)) << "the task's reward";
  ASSERT_TRUE(game().SCENES.is_showed(Scene::EVENT_CENTER));
  player.tap_node("tutorial_tasks_ring");
  EXPECT_FALSE(game().SCENES.is_showed(Scene::EVENT_CENTER));

  // The barracks: ten recruits, hired, boosted and collected.
  const Amount boosts = game().CONFIG.items.items.of(111);
  const Amount at_home = me().units[1];
  for (int taps = 0; taps < 40 && tutorial().get_bit(17) < 8; ++taps) {
    follow_pointer(17);
    if (HasFatalFailure()) return;
  }
  // The ten that the lesson wrote into the order box are costed, and may be ordered, before it asks for the order.
  await_ring();
  ASSERT_TRUE(game().SCENES.get<svcUnits>().GUI.recruit);
  EXPECT_TRUE(game().SCENES.get<svcUnits>().GUI.recruit->enabled());
  EXPECT_THAT(player.texts(), Not(Contains("/0")));
  follow_until_done(17);
  ASSERT_FALSE(HasFatalFailure());
  if (before_the_boost) before_the_boost();
  follow_until_done(18);
  ASSERT_FALSE(HasFatalFailure());
  player.wait(2'000);
  EXPECT_EQ(game().CONFIG.items.items.of(111), boosts - 1) << "one speed-up";
  EXPECT_EQ(me().units[1], at_home + 10);
  EXPECT_EQ(on_server(17, 18), "99");

  // The parade: a unit is dragged into the army, as the pointer shows, and the transfer accepted.
  const Amount garrison = me().units[1];
  for (int taps = 0; taps < 10 && tutorial().get_bit(19) < 6; ++taps) {
    follow_pointer(19);
    if (HasFatalFailure()) return;
  }
  if (tutorial().get_bit(19) == 6) {
    player.wait(1'000);
    const auto centre = [this](const char* name) {
      return game().SCENES.control_bounds(Scene::EXCHANGE_UNITS, name).value_or(Bounds{}).center();
    };
    player.long_drag(centre("parade_1"), centre("army_list"), 500);
    player.wait(1'000);
  }
  follow_until_done(20);
  ASSERT_FALSE(HasFatalFailure());
  player.wait(3'000);
  EXPECT_EQ(on_server(11, 20), "9999999999");
  EXPECT_LT(me().units[1], garrison) << "recruits moved into the army";
  EXPECT_FALSE(tutorial().GR_BTN) << "the skip button has gone";
  EXPECT_TRUE(town_is_free());

  // The day's gift, and then the map.
  ASSERT_TRUE(game().SCENES.is_showed(Scene::DAILY_REWARD));
  player.tap_node("obtain");
  player.wait(1'000);
  player.back();
  // The map's lessons; without a promo code, the box that says where to find one comes up and is closed, and the
  // chest's chapter waits for it.
  lessons.play_the_map();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(me().progress.tutorial.substr(29, 3), "999");

  // The map's end brings the first chest, and its chapter: the items button, the chest, the first pin.
  ASSERT_EQ(game().CONFIG.items.items.of(first_chest), 1) << "the chest came with the last push's reply";
  for (int taps = 0; taps < 3; ++taps) follow_pointer(chest_chapter);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::CHEST_BREAK));
  ASSERT_EQ(tutorial().get_bit(chest_chapter), 5);
  // The player picks alone until a dead end.
  const auto& chest = game().SCENES.get<svcChestBreak>();
  const auto tap_pin = [this](int row, int column) {
    player.tap_node("pin_" + std::to_string(row) + "_" + std::to_string(column));
    player.wait(3'000);
  };
  const auto& board = chest.board();
  std::optional<std::pair<int, int>> entry, dead_end;
  // The ways in are the middle three pins of the bottom row; each opens the pins beside it.
  for (int column = 2; column <= 4 && !dead_end; ++column)
    if (board.dead_end(5, column)) dead_end = {5, column};
  for (int column = 2; column <= 4 && !dead_end; ++column)
    for (const auto& next : {std::pair{4, column}, std::pair{5, column - 1}, std::pair{5, column + 1}})
      if (!dead_end && board.dead_end(next.first, next.second)) entry = {5, column}, dead_end = next;
  ASSERT_TRUE(dead_end) << "the lock has a dead end within reach of its ways in";
  if (entry) tap_pin(entry->first, entry->second);
  tap_pin(dead_end->first, dead_end->second);
  ASSERT_EQ(tutorial().get_bit(chest_chapter), 6);
  follow_until_done(chest_chapter);
  ASSERT_FALSE(HasFatalFailure());
  player.wait(2'000);

  EXPECT_EQ(me().progress.tutorial.substr(9, 11), "99999999999");
  EXPECT_EQ(me().progress.tutorial.substr(29, 3), "999");
  EXPECT_FALSE(tutorial().showed);
  EXPECT_TRUE(chest.order_click.free() && chest.order_back.free());
  EXPECT_TRUE(town_is_free());
}

TEST_F(TownChapters, ANewPlayerWhoFollowsThePointerGoesThroughTheTownAndTheMap) { play_the_whole_tutorial(); }

TEST_F(TownChapters, TheWholeTutorialGoesOnAfterARestartAsTheRecruitsAreTrained) {
  play_the_whole_tutorial([this] {
    player.wait(2'000);
    EXPECT_EQ(on_server(17, 18), "90");
    player.restart();
    player.sign_in();
    player.wait(3'000);
    EXPECT_TRUE(tutorial().GR_BTN) << "the way out comes back with the chapter";
    EXPECT_FALSE(town_is_free());
  });
}

TEST_F(TownChapters, TheWholeTutorialGoesOnWhenEveryReplyIsHalfASecondLate) {
  player.wire.lag(500);
  play_the_whole_tutorial();
}

TEST_F(TownChapters, ARestartResumesAtTheLastPushedStepAndTheBuiltFarmIsNotBuiltAgain) {
  player.wait(3'000);
  for (int taps = 0; taps < 4; ++taps) follow_pointer();
  ASSERT_EQ(tutorial().get_bit(11), 4);
  EXPECT_EQ(on_server(11, 11), "4") << "the build was pushed";
  player.wait(2'000);

  player.restart();
  player.sign_in();
  player.wait(3'000);
  EXPECT_EQ(tutorial().get_bit(11), 4);
  follow_pointer();
  player.wait(2'000);
  EXPECT_EQ(tutorial().get_bit(11), TutorialCore::done);
  EXPECT_EQ(tutorial().get_bit(12), 0);
  EXPECT_EQ(std::ranges::count_if(game().CONFIG.buildings, [](const auto& each) { return each.second.slot == 21; }), 1);
}

TEST_F(TownChapters, ARestartWithTheBoostingChapterAtItsStartDoesNotWaitForRecruitsThatNeverCome) {
  // The town stands, and no recruits are being trained.
  std::string progress = progress::new_player();
  for (int chapter = 11; chapter <= 17; ++chapter) progress = progress::with_digit(progress, chapter, 9);
  me().progress.tutorial = progress;
  me().progress.week_taken = driver.server().realm().now() / server::day;
  player.restart();
  player.sign_in();
  player.wait(10'000);
  EXPECT_EQ(tutorial().get_bit(18), TutorialCore::done);
  EXPECT_TRUE(tutorial().showed) << "the parade's chapter follows";
  EXPECT_TRUE(tutorial().GR_BTN) << "with its way out";
}

void TownChapters::open_the_parades_lesson() {
  std::string progress = progress::new_player();
  for (int chapter = 11; chapter <= 18; ++chapter) progress = progress::with_digit(progress, chapter, 9);
  me().progress.tutorial = progress;
  // The parade opens once a military centre stands; it holds none of the recruits that the barracks train.
  me().buildings[900] = {.id = 900, .slot = military_center_slot, .name = "militarycenter", .type = 11, .level = 1};
  me().units = {{2, 300}};
  player.restart();
  player.sign_in();
  follow_pointer(19);
  ASSERT_EQ(tutorial().get_bit(19), 1);
}

TEST_F(TownChapters, TheParadesStepsRingTheSoldiersThatItHoldsWhateverTheirUnit) {
  open_the_parades_lesson();
  ASSERT_FALSE(HasFatalFailure());
  for (const int digit : {1, 2, 3, 4}) {
    await_ring();
    ASSERT_TRUE(ring_is_shown()) << "at 19/" << digit;
    const Point ring = tutorial().GUI.fire->screen_bounds().center();
    if (digit == 1 || digit == 4) {
      const auto card = game().SCENES.control_bounds(Scene::EXCHANGE_UNITS, "parade_2");
      ASSERT_TRUE(card);
      EXPECT_TRUE(card->contains(ring)) << "at 19/" << digit << " the ring misses the parade's soldiers";
    }
    player.tap(ring);
  }
  EXPECT_EQ(tutorial().get_bit(19), 5);
}

// The drag is shown down the middle of the screen, from the window's top into the army: the hand and the ring go down
// together and back, over and over. Once the ring is touched nothing of the lesson stays up, and the player drags
// alone.
TEST_F(TownChapters, TheParadesDragIsShownDownTheMiddleAndThePlayerDragsAlone) {
  open_the_parades_lesson();
  ASSERT_FALSE(HasFatalFailure());
  // The parade holds soldiers of another unit than the lessons' own, whose card the rings of the steps before name.
  for (int taps = 0; taps < 10 && tutorial().get_bit(19) < 5; ++taps) {
    await_ring();
    ASSERT_TRUE(ring_is_shown());
    player.tap(tutorial().GUI.fire->screen_bounds().center());
  }
  ASSERT_EQ(tutorial().get_bit(19), 5);
  await_ring();
  ASSERT_TRUE(ring_is_shown() && tutorial().GUI.arrow);

  const Metrics& screen = game().metrics;
  const double middle = screen._W * 0.5;
  double ring_top = screen.FULL_H, ring_bottom = 0, hand_top = screen.FULL_H, hand_bottom = 0;
  double ring_aside = 0, hand_aside = 0;
  // Two passes down and up, a frame at a time.
  for (Millis waited = 0; waited < 7'000; waited += drive::Driver::frame) {
    const Point ring = tutorial().GUI.fire->screen_bounds().center();
    const Point hand = tutorial().GUI.arrow->parent()->to_screen(tutorial().GUI.arrow->position());
    ring_aside = std::max(ring_aside, std::abs(ring.x - middle));
    hand_aside = std::max(hand_aside, std::abs(hand.x - middle));
    ring_top = std::min(ring_top, ring.y), ring_bottom = std::max(ring_bottom, ring.y);
    hand_top = std::min(hand_top, hand.y), hand_bottom = std::max(hand_bottom, hand.y);
    player.wait(drive::Driver::frame);
  }
  EXPECT_LT(ring_aside, 1) << "the ring goes straight down the middle";
  EXPECT_LT(hand_aside, 1) << "and so does the hand";
  const double near = screen._H * 0.005;
  EXPECT_NEAR(ring_top, screen.SAFE_Y + screen._H * 0.1, near) << "from the top of the window";
  EXPECT_NEAR(ring_bottom, screen.SAFE_Y + screen._H * 0.72, near) << "into the army";
  // The hand stands above the point that it shows.
  EXPECT_NEAR(hand_top, screen.SAFE_Y + screen._H * 0.1 - tutorial().arrow_lift(), near);
  EXPECT_NEAR(hand_bottom, screen.SAFE_Y + screen._H * 0.6, near);

  player.tap(tutorial().GUI.fire->screen_bounds().center());
  player.wait(2'000);
  EXPECT_EQ(tutorial().get_bit(19), 6);
  EXPECT_FALSE(tutorial().showed) << "no words, darkness, ring or hand while the player drags";
  EXPECT_FALSE(tutorial().GR);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::EXCHANGE_UNITS));
  player.tap_node("close");
  EXPECT_TRUE(game().SCENES.is_showed(Scene::EXCHANGE_UNITS)) << "the window stays until the soldiers are moved";

  const auto centre = [this](const char* name) {
    return game().SCENES.control_bounds(Scene::EXCHANGE_UNITS, name).value_or(Bounds{}).center();
  };
  player.long_drag(centre("parade_2"), centre("army_list"), 500);
  player.wait(1'000);
  EXPECT_TRUE(game().SCENES.is_showed(Scene::MSG_EXCHANGE));
  EXPECT_EQ(tutorial().get_bit(19), 7);
  await_ring();
  EXPECT_TRUE(ring_is_shown()) << "the lesson goes on over the transfer's dialog";
}

void TownChapters::await_the_castles_gift() {
  std::string progress = progress::new_player();
  for (int chapter = 11; chapter <= 14; ++chapter) progress = progress::with_digit(progress, chapter, 9);
  me().progress.tutorial = progress::with_digit(progress, 15, 4);
  player.restart();
  player.sign_in();
  for (int waited = 0; waited < 10'000 && !game().GIFT.showed(); waited += 500) player.wait(500);
  ASSERT_TRUE(game().GIFT.showed()) << "the castle's gift";
}

TEST_F(TownChapters, SkippingAtTheFirstStepSendsTheSkipValueAndFreesTheTown) {
  player.wait(3'000);
  ASSERT_TRUE(tutorial().GR_BTN);
  player.tap(tutorial().GUI_BTN.rect_skip);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::MSG)) << "the question";
  player.tap_text(game().TEXTS("army_msg.teleport", 2));
  player.wait(2'000);

  EXPECT_EQ(me().progress.tutorial, progress::skipped());
  EXPECT_FALSE(tutorial().GR_BTN);
  EXPECT_FALSE(tutorial().showed);
  EXPECT_TRUE(town_is_free());
  EXPECT_FALSE(at(farm_slot)) << "nothing was built for the player";

  // The day's gift comes first, and then the map's chapters.
  ASSERT_TRUE(game().SCENES.is_showed(Scene::DAILY_REWARD));
  // Put aside: the calendar's own journey takes the gift.
  game().SCENES.hide(Scene::DAILY_REWARD);
  player.wait(5'000);
  EXPECT_TRUE(player.shows_key("itutorial.tutorial_fight_1"));
}

TEST_F(TownChapters, NoOnTheSkipQuestionLeavesTheStepAndTheLocks) {
  player.wait(3'000);
  player.tap(tutorial().GUI_BTN.rect_skip);
  player.tap_text(game().TEXTS("army_msg.teleport", 3));
  player.wait(1'000);
  EXPECT_EQ(digits(11, 20), "0000000000");
  EXPECT_FALSE(game().SCENES.get<svcMessage>().order_click.free()) << "boxes are locked again";
  EXPECT_FALSE(town_is_free());
  follow_pointer();
  EXPECT_EQ(tutorial().get_bit(11), 1) << "the step goes on";
}

TEST_F(TownChapters, ABoxWithoutYesClosesAndTheWordsGoOnWithoutThePointer) {
  player.wait(3'000);
  follow_pointer();
  follow_pointer();
  ASSERT_EQ(tutorial().get_bit(11), 2);
  // The stores are empty when the cost box comes again: it offers no yes.
  game().SCENES.hide(Scene::MSG);
  game().SCENES.hide(Scene::CREATE_BUILD);
  for (auto& [key, amount] : game().CONFIG.res) amount = 0;
  game().townTUTORIAL.check_events();
  player.wait(3'000);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::MSG)) << "the refusal goes at once";
  EXPECT_TRUE(tutorial().showed);
  EXPECT_FALSE(tutorial().GUI.fire);
  EXPECT_TRUE(tutorial().GR_BTN && tutorial().GR_BTN->alpha() == 1) << "the way out is back";

  player.tap(tutorial().GUI.bg->screen_bounds().center());
  player.tap(tutorial().GUI.bg->screen_bounds().center());
  player.wait(3'000);
  EXPECT_EQ(tutorial().get_bit(11), 4);
}

TEST_F(TownChapters, TheLessonsBeginOnceAWindowOpenedMeanwhileHasClosed) {
  player.restart();
  player.sign_in_and_load();
  game().SCENES.show<svcStore>();
  player.wait(3'000);
  EXPECT_FALSE(tutorial().showed) << "no step under the store";
  EXPECT_TRUE(town_is_free());
  game().SCENES.hide(Scene::STORE);
  player.wait(3'000);
  EXPECT_TRUE(tutorial().showed);
}

TEST_F(TownChapters, TheLessonsWaitForAWindowThatTheServerIsStillToAnswer) {
  struct Door {
    Handle<Image> svcDownPanel::Buttons::*button;
    const char* request;
    Scene window;
  };
  for (const Door& door : {Door{&svcDownPanel::Buttons::items, "users.get_inventory", Scene::ITEMS},
                           Door{&svcDownPanel::Buttons::event, "game_events", Scene::GAME_EVENTS},
                           Door{&svcDownPanel::Buttons::mails, "mails.get_premail", Scene::MAILS}}) {
    SCOPED_TRACE(door.request);
    player.restart();
    player.sign_in_and_load();
    // The button is pressed as the town comes up, and the window that it opens waits for the server.
    player.wire.delay(door.request, 4'000);
    player.pause = 0;
    player.tap(game().SCENES.get<svcDownPanel>().gui_btn.*door.button);
    player.wait(3'000);
    EXPECT_FALSE(tutorial().showed) << "no step while a window is on its way";
    player.wait(2'000);
    ASSERT_EQ(game().SCENES.top(), door.window);
    EXPECT_FALSE(tutorial().showed) << "no step under the window";
    EXPECT_TRUE(town_is_free());
    player.back();
    player.wait(3'000);
    EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
    EXPECT_TRUE(tutorial().showed) << "the lessons begin once it has closed";
    player.pause = 600;
  }
}

TEST_F(TownChapters, TheBarracksChapterWaitsForABoxThatCameUpOverTheTasksWindow) {
  player.wait(3'000);
  follow_until_done(16);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(game().SCENES.is_showed(Scene::EVENT_CENTER));
  // What the tasks window led to brought up a box, and the window went from under it.
  game().SCENES.show<svcMessage>({.title = "Busy", .text = "Wait", .btn = {{"no", "Close"}}});
  game().SCENES.hide(Scene::EVENT_CENTER);
  player.wait(2'000);
  EXPECT_EQ(tutorial().get_bit(17), 0) << "no step of the barracks under the box";
  EXPECT_TRUE(game().SCENES.get<svcMessage>().order_click.free()) << "the box answers";

  player.tap_node("no");
  player.wait(2'000);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::MSG));
  EXPECT_GE(tutorial().get_bit(17), 1) << "the chapter goes on once the box has gone";
}

TEST_F(TownChapters, TheSkipButtonComesBackAfterTheCastlesGiftThoughTheTownComesUpAgainMeanwhile) {
  await_the_castles_gift();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(tutorial().GR_BTN->alpha(), 0) << "the way out waits under the card";
  player.tap_node("gift_ok");
  player.wait(1'500);
  ASSERT_GE(tutorial().get_bit(15), 6) << "the card was taken";
  // The town comes up again before the button's own wait has ended.
  game().townTUTORIAL.check_events();
  EXPECT_EQ(tutorial().GR_BTN->alpha(), 0) << "out of sight until a while after the card";
  player.wait(5'000);
  ASSERT_TRUE(tutorial().GR_BTN);
  EXPECT_EQ(tutorial().GR_BTN->alpha(), 1);

  player.tap(tutorial().GUI_BTN.rect_skip);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::MSG)) << "the question";
  player.tap_text(game().TEXTS("army_msg.teleport", 2));
  player.wait(2'000);
  EXPECT_EQ(digits(11, 20), "9999999999");
  EXPECT_TRUE(town_is_free());
}

TEST_F(TownChapters, ACostBoxThatClosesWhileTheTownScrollsToItsStepComesBack) {
  player.wait(3'000);
  follow_pointer();
  await_ring();
  ASSERT_EQ(tutorial().get_bit(11), 1);
  player.tap(tutorial().GUI.fire->screen_bounds().center());
  for (int waited = 0; waited < 3'000 && !game().SCENES.is_showed(Scene::MSG); waited += 50) player.wait(50);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::MSG)) << "the farm's cost";
  // Its own button closes it before the step is drawn over it.
  game().SCENES.hide(Scene::MSG);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::CREATE_BUILD)) << "no window left empty under it";
  player.wait(8'000);
  EXPECT_TRUE(game().SCENES.is_showed(Scene::MSG)) << "the box again";
  follow_pointer();
  EXPECT_EQ(tutorial().get_bit(11), 3) << "the farm was ordered";
}

TEST_F(TownChapters, TheSkipButtonStaysOutOfSightWhileACostBoxIsUpThoughTheChapterIsLookedAtAgain) {
  player.wait(3'000);
  follow_pointer();
  follow_pointer();
  for (int waited = 0; waited < 3'000 && !game().SCENES.is_showed(Scene::MSG); waited += 50) player.wait(50);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::MSG)) << "the farm's cost";
  ASSERT_TRUE(tutorial().GR_BTN);
  EXPECT_EQ(tutorial().GR_BTN->alpha(), 0);
  // As the town comes up again, or a card that came meanwhile has been taken.
  game().townTUTORIAL.check_events();
  player.wait(2'000);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::MSG)) << "the same box";
  EXPECT_EQ(tutorial().GR_BTN->alpha(), 0);

  for (int taps = 0; taps < 3 && tutorial().get_bit(11) < 4; ++taps) {
    follow_pointer();
    if (tutorial().get_bit(11) < 4) {
      EXPECT_EQ(tutorial().GR_BTN->alpha(), 0) << "the box's next step";
    }
  }
  EXPECT_EQ(tutorial().get_bit(11), 4) << "the farm was ordered";
  EXPECT_EQ(tutorial().GR_BTN->alpha(), 1) << "and the way out is back";
}

TEST_F(TownChapters, ABoxThatComesWhileTheCastlesGiftWaitsClosesAndTheChapterGoesOn) {
  await_the_castles_gift();
  ASSERT_FALSE(HasFatalFailure());
  // A box of its own comes meanwhile, over the card.
  game().SCENES.show<svcMessage>({.title = "Busy", .text = "Wait", .btn = {{"no", "Close"}}});
  player.wait(1'500);
  EXPECT_TRUE(game().SCENES.get<svcMessage>().order_click.free()) << "the box answers";
  player.tap_node("no");
  player.tap_node("gift_ok");
  player.wait(5'000);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::MSG));
  EXPECT_GE(tutorial().get_bit(15), 7) << "the chapter goes on";
  ASSERT_TRUE(tutorial().GR_BTN);
  EXPECT_EQ(tutorial().GR_BTN->alpha(), 1);
  EXPECT_FALSE(game().SCENES.get<svcMessage>().order_click.free()) << "the next chapter locks boxes again";
}

TEST_F(TownChapters, TheSkipQuestionStaysOverAWindowThatOpensMeanwhile) {
  player.wait(3'000);
  player.tap(tutorial().GUI_BTN.rect_skip);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::MSG)) << "the question";
  // As a step's wait or a reply that was on its way opens the building window.
  game().SCENES.show(&svcCreateBuild::show_wnd, farm_slot);
  ASSERT_TRUE(game().SCENES.is_showed(Scene::CREATE_BUILD));
  // The new player's level card comes over everything, and is taken first.
  for (int waited = 0; waited < 5'000; waited += 500) {
    lessons.take_cards();
    player.wait(500);
  }
  player.tap_text(game().TEXTS("army_msg.teleport", 3));
  player.wait(1'000);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::MSG)) << "the question was answered";
  EXPECT_EQ(digits(11, 20), "0000000000");
}

TEST_F(TownChapters, ACardThatComesUpDuringAStepIsTakenAndTheStepComesBack) {
  player.wait(3'000);
  await_ring();
  ASSERT_TRUE(ring_is_shown());
  game().GIFT.get_gift(2, game().TEXTS("itutorial.first_upgrade_castle"));
  player.wait(1'000);
  ASSERT_TRUE(game().GIFT.showed());
  EXPECT_FALSE(tutorial().showed) << "the step gives way to the card";
  player.tap_node("gift_ok");
  await_ring();
  EXPECT_TRUE(ring_is_shown());
  EXPECT_EQ(tutorial().get_bit(11), 0);
  follow_pointer();
  EXPECT_EQ(tutorial().get_bit(11), 1);
}

TEST_F(TownChapters, ALogoutTakesTheStepTheSkipButtonAndTheLocksAway) {
  player.wait(3'000);
  follow_pointer();
  await_ring();
  ASSERT_TRUE(tutorial().showed);
  game().libEXIT.start({});
  player.wait(5'000);
  EXPECT_FALSE(tutorial().showed);
  EXPECT_FALSE(tutorial().GR_BTN);
  EXPECT_TRUE(game().navigation.order_back.free());
  EXPECT_TRUE(game().SCENES.get<svcMessage>().order_click.free());
  player.wait(10'000);
  EXPECT_FALSE(tutorial().showed) << "no wait of the chapter comes back";
}

}  // namespace
}  // namespace brisolt
