/*
 * Leads the town through building, upgrading, producing, collecting and demolishing, and checks
 * the config, the requests sent, the events logged and the screen. Where a state would be slow to
 * reach, a test changes the client's record alone, scripts the server's reply if it needs one, and
 * then taps. Such a record differs from the server's, so the next real answer replaces it. The
 * tutorial is played by locks held through a Scope. The last tests compare the player's view of
 * the town with the one that developer settings give.
 */
#include <algorithm>

#include "core/helpers/number_texts.h"
#include "core/lib_exit_game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_sockets.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "support/town_journey.h"
#include "town/lib_town.h"
#include "town/rules/production.h"
#include "town/rules/town_places.h"
#include "town/view/svc_town_bufs.h"
#include "ui/boxes/svc_message.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using enum BuildingState;

class Town : public TownJourney {
 protected:
  // The slot must hold a building, since the pointer is followed without a check.
  Building& record(int slot) const { return *config().buildings.at_slot(slot); }
  Point map_position() const { return town().GR_MAIN->position(); }
  /// The hours in coarse turns, the last minute in turns of a second, so that what falls due near the end is answered.
  void let_pass(Seconds time) {
    // For 1800 s it skips 1740 s in one call and then 60 turns of a second; for 30 s it takes the
    // 30 short turns alone.
    constexpr Seconds last = 60;
    if (time > last) driver.skip((time - last) * 1000);
    driver.skip(std::min(time, last) * 1000, 1000);
  }

  std::string playing(Channel channel) const { return game().engine.audio.playing(static_cast<int>(channel)); }

  /// Changes the client's record alone, and draws it.
  void pretend_work(int slot, BuildingState state, Seconds left) {
    // The state and the end are set before the refresh, which draws from them, and the building is
    // then brought into view so that its buttons can be tapped. A left of 0 means work that ends
    // now.
    record(slot).state = state;
    record(slot).timeFlag = game().now() + left;
    town().refresh(slot);
    look_at(slot);
  }

  // The reply carries the whole building and the full totals, not differences, so a caller passes
  // what the client should hold afterwards.
  void answer_with(const std::string& request, const Building& building, const Resources& resources) {
    player.wire.reply(request,
                      JsonObject().set("success", 1).set("building", building).set("resources", resources).to_json());
  }

  // Gives copies in the order of the log, so at(0) is the earliest event with that result, and
  // later events do not disturb them.
  std::vector<TaskEvent> reported(std::string_view result) const {
    std::vector<TaskEvent> events(game().LOG.events.begin(), game().LOG.events.end());
    std::erase_if(events, [&](const TaskEvent& event) { return event.result != result; });
    return events;
  }

  // Ten seconds more than a cycle, so that the chest is ready and drawn before the map moves to
  // it.
  void fill_garden_chest() {
    let_pass(garden_cycle + 10);
    look_at(garden_slot);
  }
};

TEST_F(Town, AFarmIsBuiltFinishedForFreeHarvestedAndDemolished) {
  tap_slot(free_field);
  player.tap_node("btn_build_1");
  player.tap_node("yes");
  ASSERT_EQ(at(free_field).state, IN_CONSTRUCTION);
  EXPECT_EQ(reported("start_build").at(0).target, "food_farm");

  // Boosting this early costs no wait: the farm goes straight from construction to producing, with
  // nothing to collect yet.
  player.tap_node("boost_24");
  ASSERT_EQ(at(free_field).state, IN_PRODUCES);
  EXPECT_FALSE(town().BUILDS.at(free_field).button(ButtonPlace::collect));

  let_pass(1800);
  const Amount food = config().res.of("food");
  // The old amount has to be on the screen first, or its absence after the harvest would say
  // nothing.
  ASSERT_THAT(player.texts(), Contains(ci_norm(food)));
  player.tap_node("build_24_collect");
  EXPECT_GT(config().res.of("food"), food);
  EXPECT_THAT(player.texts(), Contains(ci_norm(config().res.of("food"))));
  EXPECT_THAT(player.texts(), Not(Contains(ci_norm(food))));
  // The list begins with the tapped farm, and the comma shows that more ids follow: one tap
  // gathers from all the farms.
  EXPECT_THAT(sent("building.collect_all").at(0).field("builds_list").value(),
              testing::StartsWith(std::to_string(at(free_field).id) + ","));
  EXPECT_EQ(reported("collect").size(), 6) << "one for each farm";
  EXPECT_FALSE(town().BUILDS.at(farm_slot).button(ButtonPlace::collect));
  // The guild keeps its button, because the shared harvest is for farms and leaves other producers
  // alone.
  EXPECT_TRUE(town().BUILDS.at(guild_slot).button(ButtonPlace::collect));

  tap_button(free_field, "delete");
  player.tap_node("yes");
  EXPECT_TRUE(town().SLOTS.at(free_field).img->visible());
  // The sign on the slot shows what the client believes; the restart shows that the server has
  // removed the farm too.
  player.restart();
  player.sign_in();
  EXPECT_FALSE(config().buildings.at_slot(free_field));
}

TEST_F(Town, ARefusedUpgradeLeadsToTheCastleWhichRisesWhileThePlayerIsOnTheMap) {
  const int level = at(castle_slot).level;
  tap_button(guild_slot, "up");
  EXPECT_TRUE(player.shows_key("gui.upgrade_error_1.2"));

  // The proposal selects the castle and opens its cost box, so the next "yes" confirms the
  // castle's upgrade and not the guild's.
  player.tap_node("proposal");
  EXPECT_EQ(town().active_slot, castle_slot);
  player.tap_node("yes");
  ASSERT_EQ(at(castle_slot).state, IN_UPGRADE);
  EXPECT_EQ(reported("start_upgrade").at(0).level, level + 1);

  const Seconds end = at(castle_slot).timeFlag;
  player.tap_node("boost_1");
  player.tap_node("boost_b180");
  player.tap_node("close");
  // The boost takes off 180 minutes, which is 180 * 60 = 10,800 seconds, from the end of the work.
  ASSERT_EQ(at(castle_slot).timeFlag, end - 10'800);

  player.tap_node("btn_map");
  ASSERT_FALSE(player.is_open(Scene::TOWN));
  EXPECT_EQ(game().LOG.events.back().action, "jump");
  EXPECT_EQ(playing(Channel::background).find("city"), std::string::npos);
  // Runs 30 s past the end of the upgrade with the town closed, so the new level has to arrive
  // without the town's scene.
  let_pass(at(castle_slot).timeFlag - game().now() + 30);
  EXPECT_EQ(at(castle_slot).level, level + 1);

  player.tap_node("btn_town");
  look_at(castle_slot);
  EXPECT_TRUE(player.shows_picture(fmt::format("town/level/{}.png", level + 1)));
  // The same tap that was refused at the start now brings the upgrade's cost box, as the castle
  // has risen.
  tap_button(guild_slot, "up");
  EXPECT_TRUE(player.shows_key("gui.build_upgrade.2"));
}

/// A main button acts at the end of its flash. What a second finger reaches meanwhile does nothing: a window opened
/// then would be left under the map's panels with the town gone from under it, or the town would come up over it.
TEST_F(Town, WhatIsTouchedWhileAMainButtonFlashesOpensNothing) {
  struct Case {
    const char* button;
    const char* then;
    Scene brought;
  };
  // Without a pause between taps the second one falls within the flash of the first button.
  player.pause = 0;
  // The order of the cases matters: the first ends on the map, and the button back to the town is
  // there to be tapped.
  for (const auto& [button, then, brought] :
       {Case{"btn_map", "avatar", Scene::WORLD}, Case{"btn_town", "gmap", Scene::TOWN}}) {
    SCOPED_TRACE(button);
    player.tap_node(button);
    player.tap_node(then);
    player.wait(1000);
    // The list is compared as a whole, so one window too many fails it. The map stays open beneath
    // the town, which is why it stands in both lists.
    std::vector<Scene> frame{Scene::DOWN_PANEL, Scene::UP_PANEL, Scene::WORLD};
    if (brought == Scene::TOWN) frame.push_back(Scene::TOWN);
    EXPECT_THAT(game().SCENES.get_list(), testing::UnorderedElementsAreArray(frame));
    EXPECT_EQ(game().SCENES.top(), brought);
  }
}

TEST_F(Town, AResourceThatACostBoxLacksLeadsToWhereItIsHadAndALineToTheAllianceCounts) {
  for (const auto& [resource, source] : {std::pair{"wood", Scene::MARKET}, std::pair{"gold", Scene::STORE}}) {
    // With nothing in stock, the cost of 100 below is sure to be lacking.
    config().res[resource] = 0;
    game().SCENES.show(&svcMessage::info_build, {.res = {{resource, 100}}, .btn = {{"yes", "Build"}}});
    player.tap_picture(std::string("raw/") + resource + ".png");
    EXPECT_FALSE(player.is_open(Scene::MSG)) << resource;
    EXPECT_TRUE(player.is_open(source)) << resource;
    game().SCENES.hide(source);
  }

  game().sockets.client.send_to_alliance("hello");
  player.wait(2000);
  // AllOf asks for one event that has both the room and the text; two events with one each would
  // not do.
  EXPECT_THAT(game().LOG.events,
              Contains(AllOf(Field(&TaskEvent::room, TaskValue("alliance")), Field(&TaskEvent::text, "hello"))));
}

TEST_F(Town, MetalIsMadeTheGuildsWorkersMoveAndTheChestOpens) {
  const Amount metal = config().res.of("metal_1");
  tap_button(foundry_slot, "middle");
  player.tap_node("order");
  // Kept now, because the amount is needed after the order has been collected and the foundry
  // stands idle.
  const Amount ordered = at(foundry_slot).order;
  ASSERT_GT(ordered, 0);
  EXPECT_FALSE(town().BUILDS.at(foundry_slot).timer->boost);

  tap_button(guild_slot, "middle");
  player.tap_node("axe5");
  player.back();
  EXPECT_EQ(workers_on_wood(at(guild_slot)), 5);

  // The wait fills the chest and also lets the foundry's order run out, which the collection
  // further down relies on.
  fill_garden_chest();
  const Amount gold = config().res.of("gold");
  player.tap_node("garden_chest");
  EXPECT_GT(config().res.of("gold"), gold);
  // The countdown starts again at two hours. Up to ten seconds may have gone by when it is read,
  // so a time from 01:59:50 to 01:59:59 is accepted as well.
  EXPECT_TRUE(player.shows("02:00:00") || player.shows("01:59:5"));
  EXPECT_EQ(reported("get_gift").size(), 1);

  // Read after the order has been paid for, so the later check shows that collecting takes no ore
  // a second time.
  const Amount ore = config().res.of("ore_1");
  tap_button(foundry_slot, "collect");
  EXPECT_TRUE(player.shows(fmt::format("+{}", ordered)));
  EXPECT_EQ(config().res.of("metal_1"), metal + ordered);
  EXPECT_EQ(config().res.of("ore_1"), ore);
  EXPECT_EQ(at(foundry_slot).state, IDLE);
}

TEST_F(Town, AnOperationThatFailsShowsItsToastAndLeavesTheTownUsable) {
  // The tap opens the confirmation and "yes" sends the request, so the failure meets the player
  // where a real one would.
  const auto confirm = [this](int slot, std::string_view button) {
    tap_button(slot, button);
    player.tap_node("yes");
  };
  expect_harmless_failures("building.upgrade", "update_build", hospital_slot, [&] { confirm(hospital_slot, "up"); });
  expect_harmless_failures("building.destroy", "destroy_build", foundry_slot, [&] { confirm(foundry_slot, "delete"); });
  expect_harmless_failures("units.getNumbers", "error_count_units", stables_slot,
                           [&] { tap_button(stables_slot, "middle"); });

  fill_garden_chest();
  expect_harmless_failures("building.collect", "collect_build", garden_slot, [&] {
    player.wait(2500);  // The toast before covers the chest.
    player.tap_node("garden_chest");
  });
  expect_harmless_failures("building.collect_all", "collect_build", farm_slot,
                           [&] { tap_button(farm_slot, "collect"); });

  // The foundry was not demolished above, since that request failed, so it is still there to stand
  // in as finished.
  pretend_work(foundry_slot, END_PRODUCES, 0);
  expect_harmless_failures("building.collect", "collect_build", foundry_slot,
                           [&] { tap_button(foundry_slot, "collect"); });
  // With 300 s left the boost button is on the building. The case after this one goes on with the
  // same pretended upgrade.
  pretend_work(hospital_slot, IN_UPGRADE, 300);
  expect_harmless_failures("building.force", "force_build", hospital_slot, [&] { player.tap_node("boost_8"); });
  expect_harmless_failures("building.get", "error_actual", hospital_slot, [&] {
    // A message pushed by the server makes the client read its buildings again, and it is this
    // read that fails.
    player.push(R"({"action":"update_builds"})");
    player.wait(600);
  });

  // After all the failures a plain upgrade must still go through; a lock left behind by one of
  // them would stop it here.
  confirm(stables_slot, "up");
  EXPECT_EQ(at(stables_slot).state, IN_UPGRADE);
}

TEST_F(Town, ARefusedCreationNamesItsReason) {
  const Texts& texts = game().TEXTS;
  // Code 9 is shown with its number after a general text, while 5 has another text without a
  // number.
  const std::pair<int, std::string> cases[] = {{7, texts("error_server.lim_build")},
                                               {9, texts("error_server.unknown") + " 9"},
                                               {12, texts("error_server.slot_busy")},
                                               {5, texts("error_server.unknown2")}};
  for (const auto& [code, text] : cases) {
    // The doubled braces stand for single ones, so code 7 gives {"success":0,"error":7}.
    player.wire.reply("building.create", fmt::format(R"({{"success":0,"error":{}}})", code));
    game().libTOWN.create_build(free_field, 17);
    player.wait(600);
    EXPECT_TRUE(player.shows(text)) << code;
  }
}

TEST_F(Town, TheMilitaryCentreCannotGoBeforeTheSchools) {
  // The refusal comes before any confirmation: the toast appears and no box opens.
  tap_button(military_center_slot, "delete");
  EXPECT_TRUE(player.shows_key("gui.delete_build_error_1.2"));
  EXPECT_FALSE(player.is_open(Scene::MSG));
}

TEST_F(Town, ALateAnswerDoesNotBringADemolishedBuildingBack) {
  let_pass(200);
  const std::tuple<std::string, int, Action> cases[] = {
      {"building.get", foundry_slot, [this] { game().libTOWN.actual_build(foundry_slot); }},
      {"building.get", stables_slot, [this] { game().libTOWN.recruiting_build(stables_slot); }},
      {"building.collect_all", farm_slot, [this] { game().libTOWN.collect_farm_build(farm_slot); }}};
  for (const auto& [request, slot, ask] : cases) {
    // The answer is held for 5 s and describes the building as it was when asked for. The
    // demolition is confirmed meanwhile, so the answer speaks of a building that is gone.
    player.wire.delay(request, 5000);
    ask();
    tap_button(slot, "delete");
    player.tap_node("yes");
    // As long as the delay itself, which began before the two taps, so the late answer is in when
    // the slot is checked.
    player.wait(5000);
    EXPECT_FALSE(config().buildings.at_slot(slot)) << slot;
  }
}

TEST_F(Town, TrainedUnitsJoinTheGarrisonAndRiseFromTheirSchool) {
  constexpr UnitId swordsman = 3;
  pretend_work(barracks_slot, END_PRODUCES, 0);
  UnitCounts garrison = config().units;
  // The reply gives the whole garrison, and the client has to find the 15 new swordsmen by
  // comparing it with what it held.
  garrison[swordsman] += 15;
  player.wire.reply("building.collect", JsonObject().set("success", 1).set("units", garrison).to_json());
  player.tap_node("build_6_collect");

  EXPECT_EQ(config().units, garrison);
  EXPECT_TRUE(player.shows("+15"));
  EXPECT_TRUE(player.shows_picture("units/barracks/_warrior3.png"));
  // For units the event's resource is the unit's id written as text, here 3.
  EXPECT_EQ(reported("collect").at(0).resource, "3");
}

TEST_F(Town, ATapSelectsAndADragPansUpToTheEdge) {
  // The label of the upgrade button stands for the whole ring of buttons: it shows while a
  // building is selected.
  const auto buttons_show = [this] { return player.shows_key("town_obj.build_btn.update"); };
  tap_slot(guild_slot);
  EXPECT_TRUE(buttons_show());
  EXPECT_EQ(playing(Channel::sound), "town/guild_of_miners_1.mp3");

  const Point start = map_position();
  const Point guild = town().BUILDS.at(guild_slot).img->screen_bounds().center();
  // A drag that starts on the selected building pans the town by its 21 pixels and closes the
  // buttons; it does not count as a tap.
  player.drag(guild, guild + Point{21, 0});
  EXPECT_FALSE(buttons_show());
  EXPECT_NEAR(map_position().x, start.x + 21, 0.01);

  // The town opens at its lower edge.
  player.drag({500, 1200}, {700, 800});
  // The two drags add up to 21 + 200 = 221 across. The 400 pixels upwards are refused, because the
  // map already stands at its edge.
  EXPECT_NEAR(map_position().x, start.x + 221, 0.01);
  EXPECT_EQ(map_position().y, start.y);
}

TEST_F(Town, AScrollOrASelectionBringsTheButtonsToRestClearOfTheBuildersCircles) {
  const auto clear_of_circles = [this] {
    const std::optional<Bounds> fan = town().BUILDS.at(castle_slot).buttons_bounds();
    // Missing buttons or a missing circle count as not clear, so that a check cannot pass because
    // there was nothing to compare.
    if (!fan) return false;
    for (const char* circle : {"queue_1", "queue_2"}) {
      const std::optional<Bounds> seen = game().SCENES.control_bounds(Scene::DOWN_PANEL, circle);
      if (!seen || fan->overlaps(*seen)) return false;
    }
    return true;
  };
  // The castle's lesson selects the castle, then scrolls to the garden, which takes the castle to the left edge.
  look_at(castle_slot);
  town().select_slot(castle_slot);
  town().teleport_town({.id = garden_slot, .time = 500});
  // The scroll takes 500 ms, so the town is at rest when the buttons are measured.
  player.wait(600);
  EXPECT_TRUE(clear_of_circles()) << "scrolled";

  // A player who has panned the castle there and taps it sees the town slide right, just far enough.
  town().select_slot(0);
  look_at(garden_slot);
  const Point before = map_position();
  ASSERT_FALSE(clear_of_circles());
  const Bounds zone = town().BUILDS.at(castle_slot).img->screen_bounds();
  // The castle reaches past the left edge, so its left side may be negative: at -120 the tap goes
  // to x = 40, on the part that can be seen.
  player.tap({std::max(zone.left, 0.0) + 40, zone.center().y});
  ASSERT_EQ(town().active_slot, castle_slot);
  player.wait(600);
  EXPECT_TRUE(clear_of_circles()) << "tapped";
  EXPECT_GT(map_position().x, before.x);
  // Far enough to free the buttons and no further: on a screen 1080 wide the town may slide less
  // than 216.
  EXPECT_LT(map_position().x, before.x + game().metrics._W * 0.2);
  EXPECT_EQ(map_position().y, before.y);

  // Selected again where its buttons show whole, it leaves the town where it is.
  const Point after = map_position();
  // Deselected first, so that the next call is a new selection and not a repeat of the current
  // one.
  town().select_slot(0);
  town().select_slot(castle_slot);
  player.wait(600);
  EXPECT_EQ(map_position(), after);
}

// The market's slot takes the market alone, which no player builds: empty, it offers no sign to tap and no window.
TEST_F(Town, AnEmptySlotWithNothingToBuildOffersNothing) {
  constexpr int market_slot = 5;
  // Buildings are erased by id and not by slot, so the id is looked up while the market still
  // stands.
  const Id market = config().buildings.at_slot(market_slot)->id;
  config().buildings.erase(market);
  // Erasing changes the record alone; the refresh is what draws the slot as empty.
  town().refresh(market_slot);
  EXPECT_EQ(town().SLOTS.at(market_slot).img->picture(), slot_picture(SlotKind::func, false));
  tap_slot(market_slot);
  EXPECT_FALSE(player.is_open(Scene::CREATE_BUILD));

  // A free field offers what it takes.
  tap_slot(free_field);
  EXPECT_TRUE(player.is_open(Scene::CREATE_BUILD));
}

TEST_F(Town, APinchLeavesTheMapWhereItIs) {
  const Point start = map_position();
  player.pinch({540, 900}, 2);
  EXPECT_EQ(map_position(), start);
}

TEST_F(Town, TheSlotsThatTheCastlesNewLevelOpensAreOpenAtOnce) {
  // Lowered in the client alone, while the server keeps the real level. At level 8 the free field
  // is still locked.
  record(castle_slot).level = 8;
  town().refresh();
  tap_slot(free_field);
  ASSERT_FALSE(player.is_open(Scene::CREATE_BUILD));

  // Reads the castle back from the server. The test makes no refresh of its own afterwards, so the
  // answer itself has to open the slots.
  game().libTOWN.actual_build(castle_slot);
  player.wait(100);
  tap_slot(free_field);
  EXPECT_TRUE(player.is_open(Scene::CREATE_BUILD));
}

TEST_F(Town, AScrollDoesNotLiftTheTutorialsLocks) {
  // The locks last as long as this Scope, here until the end of the test.
  Scope step(game().engine.scheduler);
  town().order_moved.hold(step);
  town().order_click.hold(step);
  bool arrived = false;
  // The game's own scroll runs although the player's dragging is locked. Its end must not release
  // locks that it did not set.
  town().teleport_town({.id = hospital_slot, .time = 500, .event = [&] { arrived = true; }});
  player.wait(600);
  ASSERT_TRUE(arrived);

  const Point position = map_position();
  // One gesture for each lock: the drag would move the map, the tap would select the hospital.
  player.drag({500, 1200}, {400, 1100});
  player.tap_node("build_8");
  EXPECT_EQ(map_position(), position);
  EXPECT_EQ(town().active_slot, 0);
}

TEST_F(Town, TheButtonsAroundABuildingWaitWhileTheTutorialHoldsTheTown) {
  look_at(hospital_slot);
  town().select_slot(hospital_slot);
  {
    // The inner block ends the Scope and with it the lock, so the same tap can be tried held and
    // then free.
    Scope step(game().engine.scheduler);
    town().order_click.hold(step);
    player.tap_node("build_8_up");
    EXPECT_EQ(game().SCENES.top(), Scene::TOWN) << "no box under the lesson's next step";
  }
  player.tap_node("build_8_up");
  EXPECT_TRUE(player.is_open(Scene::MSG)) << "the cost of the upgrade";
}

TEST_F(Town, TheTopPanelsButtonsWaitWhileTheTutorialHoldsIt) {
  for (const auto& [button, window] : {std::pair{"gold counter", Scene::STORE}, {"throne button", Scene::THRONE}}) {
    SCOPED_TRACE(button);
    {
      Scope step(game().engine.scheduler);
      // The panel has a lock of its own, separate from the town's.
      game().SCENES.get<svcRes>().order_click.hold(step);
      player.tap_node(button);
      EXPECT_FALSE(player.is_open(window));
    }
    player.tap_node(button);
    EXPECT_TRUE(player.is_open(window));
    game().SCENES.hide(window);
  }
}

TEST_F(Town, TheTutorialsLocksOutlastAVisitToTheMapButNotALogout) {
  // The Scope is still alive at the last check, so the locks found free there were released by the
  // logout.
  Scope step(game().engine.scheduler);
  town().order_moved.hold(step);
  town().order_click.hold(step);
  game().SCENES.hide(Scene::TOWN);
  game().SCENES.show<svcTown>();
  EXPECT_FALSE(town().order_moved.free() || town().order_click.free());
  game().libEXIT.start({});
  player.wait(1000);
  EXPECT_TRUE(town().order_moved.free() && town().order_click.free());
}

TEST_F(Town, TheBoostButtonTurnsFreeAndThenComesTooLate) {
  // The button changes between 603 and 598 seconds left, so five seconds of waiting are enough to
  // see both of its pictures.
  pretend_work(hospital_slot, IN_UPGRADE, 603);
  EXPECT_TRUE(player.shows_picture("town/buttons/btn_force.png"));
  player.wait(5000);
  EXPECT_FALSE(player.shows_picture("town/buttons/btn_force.png"));

  pretend_work(hospital_slot, IN_UPGRADE, 2);
  // With two seconds left the tap comes too late to be worth a request, and none is sent.
  player.tap_node("boost_8");
  EXPECT_THAT(sent("building.force"), IsEmpty());
}

TEST_F(Town, ABuildingStillReportedRunningIsReadAgainOnceASecond) {
  pretend_work(hospital_slot, IN_UPGRADE, 1);
  // Far more replies than will be used, each with the hospital still upgrading. Without them the
  // server's own record would end the pretended work at the first read.
  for (int count = 0; count < 100; ++count) answer_with("building.get", at(hospital_slot), config().res);
  player.wait(4500);
  // The work ends after 1 s and the reads then come once a second, so four fit into 4.5 s.
  EXPECT_EQ(sent("building.get").size(), 4);
}

TEST_F(Town, WhileTheTownIsClosedTheSyncWatchesItsTimers) {
  pretend_work(hospital_slot, IN_UPGRADE, 5);
  game().SCENES.hide(Scene::TOWN);
  // One second before the end nothing may be asked yet. Five seconds later one read has gone out,
  // and the server's answer has set the hospital idle.
  player.wait(4000);
  EXPECT_THAT(sent("building.get"), IsEmpty());
  player.wait(5000);
  EXPECT_EQ(sent("building.get").size(), 1);
  EXPECT_EQ(at(hospital_slot).state, IDLE);
}

TEST_F(Town, TheQueueShowsWorkInSlotOrderAndLeadsToIt) {
  pretend_work(farm_slot, IN_UPGRADE, 100);
  // 3726 s are 1 h, 2 min and 6 s. The text is matched without its last digit, so the seconds may
  // run from 09 down to 00.
  pretend_work(barracks_slot, IN_UPGRADE, 3726);
  look_at(garden_slot);
  player.wait(1000);
  EXPECT_TRUE(player.shows("01:02:0"));

  // The farm's work was set first but stands second, since the barracks has the lower slot.
  player.tap_node("queue_2");
  EXPECT_EQ(town().active_slot, farm_slot);
  player.tap_node("queue_1");
  EXPECT_EQ(town().active_slot, barracks_slot);
}

TEST_F(Town, AnAmountThatFellShowsItsMinusAndIsNotReportedAsCollected) {
  pretend_work(foundry_slot, END_PRODUCES, 0);
  Resources after = config().res;
  // The reply holds the new totals, so the client works out +150 and -50 itself. The gain alone is
  // logged as collected.
  after["metal_1"] += 150;
  after["wood"] -= 50;
  answer_with("building.collect", at(foundry_slot), after);
  tap_button(foundry_slot, "collect");
  player.wait(700);

  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"+150", "-50"}));
  ASSERT_EQ(reported("collect").size(), 1);
  EXPECT_EQ(reported("collect")[0].resource, "metal_1");

  // Persian writes them alike.
  game().set_language(Language::far);
  // Called directly with the differences, so the signs are tested in the other language without
  // another collection.
  town().anim_res(foundry_slot, {{"metal_1", 150}, {"wood", -50}});
  player.wait(700);
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"+150", "-50"}));
  EXPECT_THAT(player.texts(), testing::Not(testing::Contains("50-")));
}

TEST_F(Town, AChestOpenedOnTheWayOutIsCollectedOnce) {
  fill_garden_chest();
  const Amount gold = config().res.of("gold");
  // No time passes after the tap, so the town closes before the chest has finished opening.
  player.pause = 0;
  player.tap_node("garden_chest");
  game().SCENES.hide(Scene::TOWN);
  game().SCENES.show<svcTown>();
  EXPECT_FALSE(town().GR->find("garden_chest"));
  game().SCENES.hide(Scene::TOWN);
  // The collection has to be completed with the town closed, and a town opened later must not
  // offer the chest again.
  player.wait(1000);

  EXPECT_GT(config().res.of("gold"), gold);
  game().SCENES.show<svcTown>();
  EXPECT_FALSE(town().GR->find("garden_chest"));
}

TEST_F(Town, TheTaskInHandMarksItsFreeSlotsAndItsWorkshop) {
  // A reference, so that the assignments below change the panel's own task.
  auto& task = game().SCENES.get<svcDownPanel>().active_task;
  // Takes away one farm to get a free slot that suits the task.
  config().buildings.erase(at(farm_slot).id);
  config().tasks.special.task_list = {{.id = "build_cotton_farm"}};
  task = {.id = "build_cotton_farm"};
  town().refresh();
  EXPECT_TRUE(town().SLOTS.at(farm_slot).fire);
  EXPECT_FALSE(town().SLOTS.at(20).fire) << "a building stands there";
  EXPECT_FALSE(town().SLOTS.at(18).fire) << "it takes no farm";

  task = {.id = "order_rough_metal"};
  // The marks are set as the town is drawn, so this refresh must also take away those of the task
  // before.
  town().refresh();
  EXPECT_FALSE(town().SLOTS.at(farm_slot).fire);
  EXPECT_TRUE(town().BUILDS.at(foundry_slot).gr->find("task_ring"));
  EXPECT_FALSE(town().BUILDS.at(guild_slot).gr->find("task_ring"));
}

}  // namespace
}  // namespace brisolt

namespace brisolt {
namespace {

// The settings are adjusted as the client is made, before the town is first drawn; the switches
// decide what it draws.
class TownForDevelopers : public TownJourney {
 protected:
  TownForDevelopers()
      : TownJourney({}, {.adjust = [](Settings& settings) {
                      settings.show_numeric_slot = true;
                      settings.show_click_area = true;
                    }}) {}
};

TEST_F(TownJourney, APlayersTownHidesItsSlotNumbersAndTapZones) {
  EXPECT_FALSE(town().GR->find("slot_number_24"));
  // The tap zone is there for a player too and can be found by name; it is merely transparent.
  EXPECT_EQ(town().GR->find("build_6")->color().a, 0);
}

TEST_F(TownForDevelopers, TheTownWritesItsSlotNumbersAndShowsItsTapZones) {
  const auto number = town().GR->find("slot_number_24").as<Text>();
  ASSERT_TRUE(number);
  EXPECT_EQ(number->text(), "24");
  EXPECT_EQ(number->screen_bounds().center(), town().SLOTS.at(24).img->screen_bounds().center());
  // Compared with a tolerance, as 0.2 has no exact binary form.
  EXPECT_NEAR(town().GR->find("build_6")->color().a, 0.2, 1e-9);
  // The coloured zone must still take the tap, which brings up the barracks' own buttons.
  tap_slot(barracks_slot);
  EXPECT_TRUE(town().GR->find("build_6_up"));
}

}  // namespace
}  // namespace brisolt
