/*
 * These journeys drive the town's windows as a player would, by taps, holds and raw touches, and
 * then compare three things: what the screen shows, what the game's state holds and which requests
 * went out. Each fixture adds a short gesture, such as opening a window, choosing and closing, to
 * the shared town journey. Order matters throughout: prices, stocks and levels are altered before
 * a window opens, and counts are read just before the step that changes them. Where a request is
 * to be counted, those sent earlier are first taken out with player.sent().
 */
#include "core/lib_exit_game.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "panels/svc_down_panel.h"
#include "support/town_journey.h"
#include "town/lib_town.h"
#include "town/view/svc_town.h"
#include "town/windows/svc_create_build.h"
#include "town/windows/svc_info_build.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

using drive::Label;
using testing::Contains;
using testing::Not;

// The ids reappear in the requests: two taps on the first item are sent as "101,2", the id and
// then the count.
constexpr ItemId five_minutes = 101;
constexpr ItemId eight_hours = 106;

class Creation : public TownJourney {
 protected:
  // The cotton farm is on the second row of the list for the free field. The gesture starts from
  // the town, so it can be repeated only while that slot is still free.
  void build_cotton_farm() {
    tap_slot(free_field);
    player.tap_node("btn_build_2");
    player.tap_node("yes");
  }
};

TEST_F(Creation, AFarmIsBuiltThroughTheListAfterTwoFailures) {
  expect_harmless_failures("building.create", "unknown2", free_field, [this] { build_cotton_farm(); });

  // The wood is read after the failed attempts, so the difference below is the price of the one
  // build that succeeds.
  const Amount wood = config().res.of("wood");
  build_cotton_farm();
  EXPECT_EQ(at(free_field).name, "cotton_farm");
  EXPECT_EQ(at(free_field).state, BuildingState::IN_CONSTRUCTION);
  EXPECT_EQ(config().res.of("wood"), wood - game().REFERENCE.upgrade("cotton_farm", 1)->resources.of("wood"));
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

// The information window lies over the list, and closing it must bring the list back rather than
// the town. The second half holds the list's click lock and expects every tap on it to be refused.
TEST_F(Creation, TheInformationOpensOverTheListWhichTheTutorialCanLock) {
  tap_slot(free_field);
  player.tap_node("btn_info_1");
  EXPECT_TRUE(player.shows_key("town_obj.desc.food_farm"));
  player.tap_node("close");

  auto& list = game().SCENES.get<svcCreateBuild>();
  const Point beside{20, 400};
  // The lock lasts as long as this scope. Ending it by hand lets the same tap beside the window be
  // tried twice, first refused and then obeyed.
  Scope step(game().engine.scheduler);
  list.order_click.hold(step);
  player.tap_node("btn_info_1");
  player.tap_node("btn_build_1");
  player.tap(beside);
  EXPECT_EQ(game().SCENES.top(), Scene::CREATE_BUILD);

  step.end();
  player.tap(beside);
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

// Three ways out are tried against two locks, six refusals in all, each of which must leave the
// information window on top.
TEST_F(Creation, EveryWayOutOfAWindowObeysItsLocksAlike) {
  tap_slot(free_field);
  player.tap_node("btn_info_1");
  ASSERT_EQ(game().SCENES.top(), Scene::INFO_BUILD);
  auto& window = game().SCENES.get<svcInfoBuild>();
  const Point beside{20, 400};
  const std::vector<std::pair<const char*, Action>> ways{{"close button", [this] { player.tap_node("close"); }},
                                                         {"veil", [&] { player.tap(beside); }},
                                                         {"back key", [this] { player.back(); }}};
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    for (InputLock* lock : {&window.order_exit, &window.order_click}) {
      // The scope belongs to a single round, so its lock is released before the next is taken.
      // Were one to outlive the loops, the last back key would be refused as well.
      Scope step(game().engine.scheduler);
      lock->hold(step);
      leave();
      EXPECT_EQ(game().SCENES.top(), Scene::INFO_BUILD);
    }
  }
  // With no lock held the back key works, which shows that the refusals above came from the locks
  // and not from a dead control.
  player.back();
  EXPECT_EQ(game().SCENES.top(), Scene::CREATE_BUILD);
}

// Two refusals are provoked in one town, first for lack of wood and then for lack of the military
// centre. The requests are read once at the end, so the check covers both.
TEST_F(Creation, WhatCannotBePaidForOrLacksAMilitaryCentreIsNotOffered) {
  config().res["wood"] = 0;
  tap_slot(free_field);
  player.tap_node("btn_build_1");
  EXPECT_TRUE(player.shows_key("gui.create_build_error_1.2"));
  player.tap_node("canceled");

  // Both buildings must exist in the fixture's town, since the result of named() is dereferenced
  // unchecked. The barracks go too, so that the list can be opened for their slot.
  for (const auto kind : {"militarycenter", "barracks"}) config().buildings.erase(config().buildings.named(kind)->id);
  game().SCENES.show(&svcCreateBuild::show_wnd, barracks_slot);
  player.tap_node("btn_build_1");
  EXPECT_TRUE(player.shows_key("gui.create_build_error_3.2"));
  EXPECT_THAT(player.sent(), Not(Contains("building.create")));
}

TEST_F(Creation, TheCurrentTaskLightsItsRow) {
  // The task is set before the list is shown. It names the cotton farm, so the light is expected
  // on the button of row 2, with their centres less than one unit apart.
  game().SCENES.get<svcDownPanel>().active_task.id = "build_cotton_farm";
  game().SCENES.show(&svcCreateBuild::show_wnd, 20);
  player.wait(800);
  const auto& gui = game().SCENES.get<svcCreateBuild>().GUI;
  // An ASSERT, because the next line dereferences the pointer.
  ASSERT_TRUE(gui.fire);
  EXPECT_LT(distance(gui.fire->screen_bounds().center(), gui.btn_build.at(2)->screen_bounds().center()), 1);
}

class Boost : public TownJourney {
 protected:
  // Boosting needs a running timer, so every test here starts with the stables in upgrade. A fatal
  // failure in SetUp keeps the test body from running.
  void SetUp() override {
    TownJourney::SetUp();
    game().libTOWN.pull_upgrade_server(stables_slot);
    player.wait(200);
    ASSERT_EQ(at(stables_slot).state, BuildingState::IN_UPGRADE);
  }

  // Taps only gather items; the request goes out on closing. A count of 0 therefore opens and
  // closes the window without sending anything.
  void spend(int count) {
    game().libTOWN.boost_build(stables_slot);
    for (int i = 0; i < count; ++i) player.tap_node("boost_b5");
    player.tap_node("close");
  }
};

TEST_F(Boost, TheChosenItemsAreSentTogetherOnClosing) {
  spend(0);
  EXPECT_TRUE(sent("building.boostbuild").empty());
  expect_harmless_failures("building.boostbuild", "error_boost_upgrade", stables_slot, [this] { spend(1); });

  // Both values are taken after the failures and before the real boost. Two items of five minutes
  // must move the end by 2 * 300 = 600 seconds and lower the stock by 2.
  const Seconds end = at(stables_slot).timeFlag;
  const Amount held = config().items.items.of(five_minutes);
  player.sent();
  spend(2);
  const auto requests = sent("building.boostbuild");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].field("boost_list"), "101,2");
  ASSERT_EQ(at(stables_slot).timeFlag, end - 600);
  EXPECT_EQ(config().items.items.of(five_minutes), held - 2);
  EXPECT_EQ(game().LOG.events.back().result, "start_boost");
}

TEST_F(Boost, HasAnEmptyStripOverItsList) {
  game().libTOWN.boost_build(stables_slot);
  player.wait(600);
  ASSERT_TRUE(player.is_open(Scene::BOOST_BUILD));
  EXPECT_TRUE(player.shows("--------"));
}

TEST_F(Boost, AnItemThatCoversTheRestClosesTheWindowAndFinishesTheUpgrade) {
  // A copy, not a reference: the level in the live building rises during the test and would
  // otherwise be compared with itself.
  const Building before = at(stables_slot);
  const Amount held = config().items.items.of(eight_hours);
  game().libTOWN.boost_build(stables_slot);
  // 480 minutes are the eight hours of item 106. They outlast what is left of the upgrade, so this
  // tap alone closes the window and no tap on "close" follows.
  player.tap_node("boost_b480");
  EXPECT_FALSE(player.is_open(Scene::BOOST_BUILD));

  player.wait(2000);
  EXPECT_EQ(at(stables_slot).level, before.level + 1);
  EXPECT_EQ(config().items.items.of(eight_hours), held - 1);
}

TEST_F(Boost, AfterTheLastItemTheButtonLeadsToTheShop) {
  // The stock is cut to a single item. The first tap uses it up and the button loses its "use"
  // caption; the second sends the gathered "101,1" and goes on to the shop.
  config().items.items = {{five_minutes, 1}};
  game().libTOWN.boost_build(stables_slot);
  player.tap_node("boost_b5");
  EXPECT_FALSE(player.shows_key("boost_builds.use"));
  player.tap_node("boost_b5");

  EXPECT_EQ(sent("building.boostbuild").at(0).field("boost_list"), "101,1");
  EXPECT_THAT(game().SCENES.get_history(), Contains(testing::Field(&libScenes::HistoryEntry::scenes, Scene::STORE)));
}

class Workshop : public TownJourney {
 protected:
  // Compares whole texts, so "30" is not satisfied by a "130" elsewhere in the window.
  bool shows_exactly(const std::string& text) const { return std::ranges::count(player.texts(), text) > 0; }
  // Whether an order is possible is read from the green button's picture, not from the window's
  // state.
  bool can_order() const { return player.shows_picture("interface/msg_btn_green.png"); }
};

TEST_F(Workshop, MetalIsOrderedAndCollected) {
  const Resources before = config().res;
  // The window is expected to start at the full capacity, from which "take_100" removes 100.
  // Staying below the maximum proves that the chosen quantity is sent, not the default one.
  const Amount quantity = game().REFERENCE.upgrade("foundry", at(foundry_slot).level)->capacity - 100;
  game().libTOWN.producing_build(foundry_slot);
  player.tap_node("take_100");
  expect_harmless_failures("building.order", "order", foundry_slot, [this] { player.tap_node("order"); });

  player.sent();
  // The late reply leaves the first order unanswered when the second tap comes, and still only one
  // request may go out.
  player.wire.delay("building.order", 1000);
  player.tap_node("order");
  player.tap_node("order");
  EXPECT_EQ(sent("building.order").size(), 1);
  ASSERT_FALSE(player.is_open(Scene::ORDER_MATERIALS));
  // A unit of metal costs four units of ore.
  EXPECT_EQ(config().res.of("ore_1"), before.of("ore_1") - 4 * quantity);
  EXPECT_EQ(game().LOG.events.back().resource, "metal_1");
  EXPECT_EQ(game().LOG.events.back().count, quantity);

  // The flag and the clock count seconds while skip() takes milliseconds, hence the factor of
  // 1000.
  driver.skip((at(foundry_slot).timeFlag - game().now()) * 1000);
  player.wait(3000);
  ASSERT_EQ(at(foundry_slot).state, BuildingState::END_PRODUCES);
  look_at(foundry_slot);
  player.tap_node("build_14_collect");
  EXPECT_EQ(config().res.of("metal_1"), before.of("metal_1") + quantity);
}

TEST_F(Workshop, OnlyAnOpenTierThatTheStockPaysForCanBeOrdered) {
  // At four ore apiece, 123 ore pay for 30 units costing 120, with 3 left over. One more unit
  // would cost 124, which is shown but cannot be ordered.
  config().res["ore_1"] = 123;
  game().libTOWN.producing_build(foundry_slot);
  EXPECT_TRUE(shows_exactly("30") && shows_exactly("120") && can_order());

  player.tap_node("add_1");
  EXPECT_TRUE(shows_exactly("124"));
  EXPECT_FALSE(can_order());

  // This tier shows a quantity of 15 and still cannot be ordered. Back at the first one an order
  // is possible again, so the unpayable 31 was not kept.
  player.tap_node("arrow_left");
  EXPECT_TRUE(player.shows_picture("raw/metal_3.png") && shows_exactly("15"));
  EXPECT_FALSE(can_order());

  player.tap_node("arrow_right");
  EXPECT_TRUE(can_order());
  // Taking 100 from a quantity below 100 leaves nothing to order.
  player.tap_node("take_100");
  EXPECT_FALSE(can_order());
}

// With 120 ore the quantity starts at 30. The short hold adds 100 once, giving 130; the long one
// passes 230, 330 and 430 and stops at the capacity of 500. The cost of 2000 shows that capacity,
// not stock, limits the button.
TEST_F(Workshop, AHeldButtonRepeatsUntilTheFingerLiftsOrTheWorkshopIsFull) {
  config().res["ore_1"] = 120;
  game().REFERENCE.upgrades["foundry"][at(foundry_slot).level].capacity = 500;
  game().libTOWN.producing_build(foundry_slot);
  const Point button = player.find(Label::name, "add_100").bounds.center();

  player.hold(button, 700);
  EXPECT_TRUE(shows_exactly("130"));
  player.hold(button, 1500);
  EXPECT_TRUE(shows_exactly("500") && shows_exactly("2000"));
}

class Guild : public TownJourney {
 protected:
  // The split is sent on closing, not on each tap, so a whole visit to the guild counts as one
  // change.
  void tap_tools(std::initializer_list<const char*> tools) {
    game().libTOWN.guild_build(guild_slot);
    for (const char* tool : tools) player.tap_node(tool);
    player.tap_node("close");
  }
};

TEST_F(Guild, OnlyAChangedSplitIsSent) {
  // These taps end on the split the guild already has, so closing has nothing to send.
  tap_tools({"axe1", "pickaxe2"});
  EXPECT_TRUE(sent("building.order").empty());
  expect_harmless_failures("building.order", "guild", guild_slot, [this] { tap_tools({"axe5"}); });

  // The delay keeps the request open long enough for the loading overlay and its caption to be
  // seen.
  player.wire.delay("building.order", 1000);
  tap_tools({"pickaxe5"});
  EXPECT_TRUE(is_loading() && player.shows_key("guild.finding_gems"));
  player.wait(600);
  EXPECT_FALSE(is_loading() || player.shows_key("guild.finding_gems"));
  EXPECT_EQ(at(guild_slot).order, 0);
}

// The list of mines arrives 500 ms late, after the guild is hidden, and must draw nothing. The
// loader was shown by someone else, so neither the first hide nor the repeated one may take it
// away.
TEST_F(Guild, ClosingLeavesAnotherScreensOverlayAndALateListOfMinesAlone) {
  player.wire.delay("users.get_mine_info", 500);
  game().libTOWN.guild_build(guild_slot);
  game().SCENES.get<svcLoader>().mini_load_show();
  game().SCENES.hide(Scene::GUILD);
  game().SCENES.hide(Scene::GUILD);
  player.wait(1000);
  EXPECT_TRUE(is_loading());
  EXPECT_FALSE(player.shows_key("guild.grab_the_mines"));
}

TEST_F(Guild, ShowsTheHeldMinesAndExplainsItself) {
  // The reply is prepared before the window opens, as opening is what asks for the mines.
  player.wire.reply("users.get_mine_info", R"({"success":1,"Mines":[3,5,9,12.5,1]})");
  game().libTOWN.guild_build(guild_slot);
  player.tap_node("info_two");
  EXPECT_TRUE(player.shows("+5%") && player.shows("+12.5%") && player.shows_picture("building/castles/33.png"));
  EXPECT_TRUE(player.shows_key("guild.info_two"));

  const Bounds on_mines = player.find(Label::name, "guild_note").bounds;

  // With a note open, "close" removes just the note and the guild stays.
  player.tap_node("close");
  EXPECT_FALSE(player.shows_key("guild.info_two"));
  EXPECT_TRUE(player.is_open(Scene::GUILD));
  player.tap_node("info_one");
  const Bounds on_workers = player.find(Label::name, "guild_note").bounds;
  // Heights grow downwards, so the smaller top is the taller note. Equal bottoms mean that a
  // longer text extends the note upwards.
  EXPECT_LT(on_mines.top, on_workers.top - 10) << "the note on the mines is the taller";
  EXPECT_NEAR(on_mines.bottom, on_workers.bottom, 1);
}

TEST_F(Guild, TheChanceOfAGemGrowsWithItsBonus) {
  // The bonus is a percentage of the chance, not points added to it: 0.015 * 1.10 = 0.0165, shown
  // as "1.65 %". The window is reopened for each case so that it reads the new bonus.
  game().REFERENCE.upgrades["guild_of_miners"][at(guild_slot).level].chance_green = 0.015;
  for (const auto& [bonus, shown] : {std::pair{0.0, "1.5 %"}, {10.0, "1.65 %"}}) {
    config().bonus["chanceGem"].value = bonus;
    game().libTOWN.guild_build(guild_slot);
    EXPECT_TRUE(player.shows(shown)) << bonus;
    player.tap_node("close");
  }
}

TEST_F(Guild, ReadFromTheRightEachRateStandsBeforeWhatItRates) {
  // The language is set before the window opens, so its texts are laid out for reading from the
  // right, with the percent sign ahead of the number.
  game().set_language(Language::far);
  game().libTOWN.guild_build(guild_slot);
  const auto shown = [&](const std::string& text) { return std::ranges::count(player.texts(), text) > 0; };
  EXPECT_TRUE(shown("(%100) " + player.game().TEXTS("guild.collect")));
  EXPECT_TRUE(std::ranges::any_of(player.texts(), [](const std::string& text) { return text.starts_with("% "); }));
}

TEST_F(Guild, AFingerThatComesDownOnTheCloseButtonOrBesideTheFrameClosesItSilently) {
  const auto before = player.screens();
  for (const bool on_button : {true, false}) {
    game().libTOWN.guild_build(guild_slot);
    const Bounds frame = player.find(Label::picture, "interface/guild/frame_guild.jpg").bounds;
    // The second point lies midway between the frame's lower edge and the screen's: with a frame
    // ending at 1600 on a screen 2000 high, at 1800.
    const Point at = on_button ? player.find(Label::name, "close").bounds.center()
                               : Point{frame.center().x, (frame.bottom + game().metrics.FULL_H) / 2};
    // Earlier sounds are stopped first; otherwise one still playing would be taken for a sound
    // made by closing.
    game().sound.stop_all();
    game().engine.input.touch(TouchPhase::began, 0, at);
    player.wait(100);
    EXPECT_FALSE(player.is_open(Scene::GUILD)) << (on_button ? "on the button" : "beside the frame");
    EXPECT_EQ(game().engine.audio.playing(static_cast<int>(Channel::sound)), "");
    // The window is already gone when the finger lifts, so the end of the touch could fall on the
    // town below. The list of screens must stay as it was.
    game().engine.input.touch(TouchPhase::ended, 0, at);
    player.wait(100);
    EXPECT_EQ(player.screens(), before) << "the lifted finger reaches nothing beneath";
  }
}

TEST_F(Guild, ALogoutSendsTheSplitAndLeavesNothingOfTheWindow) {
  game().libTOWN.guild_build(guild_slot);
  // The changed split is still unsent when the logout begins. Leaving must send it exactly once,
  // although nobody taps "close".
  player.tap_node("axe5");
  player.sent();
  game().libEXIT.start({});
  player.wait(3000);
  EXPECT_EQ(sent("building.order").size(), 1);
  EXPECT_FALSE(is_loading() || player.shows_key("guild.finding_gems"));
}

TEST_F(TownJourney, TheInformationTellsTheNextLevelsCostUpToLevel26) {
  // The cost comes from the row of the next level, 27, and the capacity from the row of the
  // current level, 26. Distinct figures show which row each text was read from.
  game().REFERENCE.upgrades["foundry"][27].resources = {{"wood", 4321}};
  game().REFERENCE.upgrades["foundry"][26].capacity = 8765;
  Building& foundry = *config().buildings.at_slot(foundry_slot);
  foundry.level = 26;
  game().libTOWN.info_build(foundry_slot);
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"/ 4321", "Capacity: 8765 units"}));
  player.tap_node("close");

  // At level 27 the description remains but the part on the next level is gone.
  foundry.level = 27;
  game().libTOWN.info_build(foundry_slot);
  EXPECT_TRUE(player.shows_key("town_obj.desc.foundry"));
  EXPECT_FALSE(player.shows_key("town_wnd.next_level"));
}

TEST_F(TownJourney, ALevelTableOpensAtTheBuildingsLevelAndClosesFromOutside) {
  game().libTOWN.parameters_build(hospital_slot);
  // Whole texts are matched. Level 9 being absent shows that the table opens at the hospital's own
  // level and not at its beginning.
  EXPECT_THAT(player.texts(), testing::AllOf(Contains("Level 10"), Not(Contains("Level 9"))));
  // The first tap falls inside the window and must leave it open; the second, near the left edge,
  // falls outside and closes it.
  player.tap(Point{540, 900});
  EXPECT_TRUE(player.is_open(Scene::HOSPITAL));
  player.tap(Point{20, 900});
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

}  // namespace
}  // namespace brisolt
