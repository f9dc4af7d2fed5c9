/*
 * Drives the town panels through scripted server replies, pushes and taps, then reads the result
 * back from the screen and the game state. Two plain tests come first and call panel rules
 * directly. The Panels tests run on a whole Journey, where time moves only as far as a test waits
 * or skips, so the order of replies, taps and waits matters. The festive and idle tests at the end
 * show the panels on an Offline game and compare the stage before and after.
 */
#include "core/lib_exit_game.h"
#include "core/state/config.h"
#include "data/db_tasks.h"
#include "data/texts.h"
#include "drive/sight.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "panels/rules/shown_resources.h"
#include "panels/rules/system_notice.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "panels/svc_spring.h"
#include "panels/svc_system_messages.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

// The cases sit on the edges of the tiers: 15 is the last level of the first metal, 16 to 23 give
// the second, and 24 starts the third. Without a level the third is shown as well.
TEST(PanelRules, MetalFollowsTheCastlesTier) {
  const std::pair<std::optional<int>, const char*> cases[] = {
      {15, "metal_1"}, {16, "metal_2"}, {23, "metal_2"}, {24, "metal_3"}, {std::nullopt, "metal_3"}};
  for (const auto& [level, metal] : cases) EXPECT_THAT(shown_resources(level), Contains(metal));
}

// A tag may look just like a code. In M01_R01_12 the leading M01 makes it a taken mine, 12 is the
// mine and R01 is the alliance's tag, not a restart. M02_12 has no middle part, so its tag is
// empty. Text that doesn't begin with a known code gives no notice, even if a code follows later.
TEST(PanelRules, AnAlliancesTagIsNeverTakenForACode) {
  using Kind = SystemNotice::Kind;
  const std::pair<const char*, std::optional<SystemNotice>> cases[] = {
      {"R01", SystemNotice{Kind::restart, "", ""}},
      {"M02_12", SystemNotice{Kind::mine_freed, "12", ""}},
      {"M01_R01_12", SystemNotice{Kind::mine_taken, "12", "R01"}},
      {"M02_M01_12", SystemNotice{Kind::mine_freed, "12", "M01"}},
      {"M01_ЖУК_33", SystemNotice{Kind::mine_taken, "33", "ЖУК"}},
      {"hello_R01_12", std::nullopt},
      {"_", std::nullopt}};
  for (const auto& [text, notice] : cases) EXPECT_EQ(read_system_notice(text), notice) << text;
}

// The helpers here feed the panels in the two ways the tests need: as a push from the server, or
// by writing the configuration directly and refreshing.
class Panels : public Journey {
 protected:
  svcDownPanel& panel() { return game().SCENES.get<svcDownPanel>(); }

  // The code closes the inner message object, so rest lands in the outer one beside "action" and
  // has to bring its own leading comma. Sender and code are pasted in unescaped; a quote in either
  // would break the JSON.
  void announce(const std::string& sender, const std::string& code, const std::string& rest = {}) {
    player.push(R"({"action":"system_message","message":{"name":")" + sender + R"(","message":")" + code + "\"}" +
                rest + "}");
  }

  // Replaces the whole list. The refresh is needed because the list is written behind the panel's
  // back, and active_task is read straight afterwards.
  void give_tasks(std::vector<SpecialTask> tasks) {
    game().CONFIG.tasks.special.task_list = std::move(tasks);
    panel().refresh_active_task();
  }
};

// The raw literals join into one string, so the client has to split the four messages by their
// ++++++ and ------ marks. The reply for users.get_rss is set up first because update_rss carries
// no figures itself: the 12345 gold of that reply is what shows as 12.3k.
TEST_F(Panels, FourPushesInOneWriteEachShowTheirEffect) {
  player.wire.reply("users.get_rss", R"({"success":1,"resources":{"gold":12345}})");
  player.wire.raw(R"(++++++{"action":"alarm_city"}------)"
                  R"(++++++{"action":"throne_msg","flag":"0108030E04","alias":"ЖУК","time":65}------)"
                  R"(++++++{"action":"newmail","success":1,"id":7,"name":"Ярослава"}------)"
                  R"(++++++{"action":"update_rss"}------)");
  player.wait(800);
  EXPECT_TRUE(player.shows_picture("interface/army/alarm1.png"));
  EXPECT_TRUE(player.shows_picture("interface/army/alarm2.png"));
  // Just "01:0", as the 65 seconds may already have lost one by now: both 01:05 and 01:04 match.
  for (const char* text : {"(ЖУК)", "01:0", "Ярослава", "12.3k"}) EXPECT_TRUE(player.shows(text)) << text;

  // One second more than the throne's 65, by when the alarm and the mail notice are gone too.
  driver.skip(66'000);
  EXPECT_FALSE(player.shows_picture("interface/army/alarm1.png"));
  EXPECT_FALSE(player.shows_picture("interface/army/alarm2.png"));
  for (const char* text : {"(ЖУК)", "Ярослава"}) EXPECT_FALSE(player.shows(text)) << text;
}

// The second ticks are counted from the moment of drawing, so the clock still reads 01:05 after
// 999 ms and turns to 01:04 with the next one.
TEST_F(Panels, TheThroneCountdownTakesASecondOffEverySecondFromWhenItIsDrawn) {
  // The boundary is tested to the millisecond, so the player's own pause must not add to the
  // waits.
  player.pause = 0;
  const auto throne = [this](const std::string& alias, int time) {
    player.push(R"({"action":"throne_msg","flag":"0108030E04","alias":")" + alias + R"(","time":)" +
                std::to_string(time) + "}");
    // Returns once the alias is on screen, which makes the waits that follow count from the
    // drawing and not from the push.
    player.wait_for_text("(" + alias + ")");
  };
  throne("ЖУК", 65);
  EXPECT_TRUE(player.shows("01:05"));
  player.wait(999);
  EXPECT_TRUE(player.shows("01:05")) << "a whole second after it was drawn";
  player.wait(1);
  EXPECT_TRUE(player.shows("01:04"));
  player.wait(1000);
  EXPECT_TRUE(player.shows("01:03"));

  throne("ОРЁЛ", 2);  // Replaces the first, countdown and all.
  EXPECT_FALSE(player.shows("(ЖУК)"));
  EXPECT_FALSE(player.shows("01:0"));
  EXPECT_TRUE(player.shows("00:02"));
  player.wait(1000);
  EXPECT_TRUE(player.shows("00:01"));
  player.wait(1000);
  EXPECT_FALSE(player.shows("(ОРЁЛ)"));
  // Long enough for several more ticks: a countdown left over from the first message would have
  // written its time again.
  player.wait(3000);
  EXPECT_FALSE(player.shows("01:0"));
}

// The switch button names the place it leads to, so it reads "town" on the map and "map" in the
// town. A further press in town asks about quitting instead of leaving at once.
TEST_F(Panels, TheBackKeyGoesFromMapToTownToTheQuitQuestion) {
  player.tap_node("btn_map");
  EXPECT_FALSE(player.is_open(Scene::TOWN));
  EXPECT_TRUE(player.shows_key("btn_main.town"));
  player.back();
  EXPECT_TRUE(player.is_open(Scene::TOWN));
  EXPECT_TRUE(player.shows_key("btn_main.map"));
  player.back();
  EXPECT_TRUE(player.shows_key("gui.exit.2"));
}

// Covers both kinds of lock: one held by a step of the test, and the one a button takes while its
// own request is under way. The final check for clan.myinfo speaks for both taps on the alliance
// button.
TEST_F(Panels, LockedButtonsIgnorePresses) {
  Scope step(game().engine.scheduler);
  panel().order_click.hold(step);
  player.tap_node("btn_alliance");
  step.end();
  // Without a pause the alliance tap follows while the dropped mail request is still unanswered;
  // later the lock would be free again.
  player.pause = 0;
  player.wire.drop("mails.get_premail");
  player.tap_node("btn_mails");
  player.tap_node("btn_alliance");
  player.wait(600);
  EXPECT_THAT(player.sent(), Not(Contains("clan.myinfo")));
  EXPECT_TRUE(player.shows_key("error_server.connect"));
}

// The step is never ended here, so its holder can't be what frees the two locks: the logout has to
// do it.
TEST_F(Panels, NoLockOutlastsALogout) {
  Scope step(game().engine.scheduler);
  panel().order_click.hold(step);
  game().SCENES.get<svcRes>().order_click.hold(step);
  game().libEXIT.start({});
  player.wait(1000);
  EXPECT_TRUE(panel().order_click.free() && game().SCENES.get<svcRes>().order_click.free());
}

// The first reply succeeds but names no alliance, which leads on to the list, and there the second
// reply fails. The error has to appear, the loading overlay has to go and the profile must still
// hold no alliance.
TEST_F(Panels, AFailedAllianceListLeavesNoOverlay) {
  player.wire.reply("clan.myinfo", R"({"success":1})");
  player.wire.reply("clan.find", R"({"success":0})");
  player.tap_node("btn_alliance");
  EXPECT_TRUE(player.shows_key("error_server.create_alliance14"));
  EXPECT_FALSE(game().engine.stage.root()->find("loading overlay"));
  EXPECT_EQ(game().CONFIG.user_info.profile.alliance, 0);
}

// The purchase began 600 seconds ago and ends in 3. Waiting for the whole 603 would be wrong: the
// collect button is still hidden after 2 seconds and can be tapped after 4.5. Collecting shows the
// new wood and brings the market button back.
TEST_F(Panels, ADeliveryIsAwaitedOnlyForTheRestOfItsJourneyAndThenCollected) {
  const Seconds now = game().now();
  player.wire.reply("users.get_market_price", R"({"success":1,"purchase":{"time":)" + std::to_string(now - 600) +
                                                  R"(,"endTime":)" + std::to_string(now + 3) + "}}");
  panel().check_buy();
  player.wait(2000);
  EXPECT_FALSE(panel().gui_btn.market_get->visible());
  player.wait(2500);

  player.wire.reply("users.get_market_res", R"({"success":1,"resources":{"wood":4321}})");
  player.tap_node("btn_market_get");
  EXPECT_TRUE(player.shows("4321"));
  EXPECT_TRUE(panel().gui_btn.market->visible());
}

// An endTime of 1 is long past, so the first check offers the goods at once. No further purchase
// is set up for the second check, and the collect button has to give way to the market button.
TEST_F(Panels, GoodsCollectedElsewhereGiveTheMarketButtonBack) {
  player.wire.reply("users.get_market_price", R"({"success":1,"purchase":{"time":1,"endTime":1}})");
  panel().check_buy();
  player.wait(1500);
  EXPECT_TRUE(panel().gui_btn.market_get->visible());

  panel().check_buy();
  player.wait(100);
  EXPECT_TRUE(panel().gui_btn.market->visible());
}

// A restart code from another sender puts nothing up, nor does the Admin's M02_99. The mine notice
// still shows after 35 seconds and is gone after 65. The restart is due in 30 seconds: the panel
// is still there at 28, and by 48 the start scene is open.
TEST_F(Panels, OnlyTheAdminsNoticesPassAndARestartEndsInALogout) {
  announce("Mordrek", "R01");
  announce("Admin", "M02_99");
  EXPECT_FALSE(game().SM.GR);

  announce("Admin", "M01_R01_22");
  driver.skip(35'000);
  EXPECT_TRUE(player.shows("22 has been taken by the alliance (R01)"));
  driver.skip(30'000);
  EXPECT_FALSE(game().SM.GR);

  announce("Admin", "R01", R"(,"end_time":)" + std::to_string(game().now() + 30));
  driver.skip(28'000);
  EXPECT_TRUE(panel().showed());
  driver.skip(20'000);
  EXPECT_TRUE(player.is_open(Scene::START));
}

// Compares the complete text, so the number sign, the word order and the brackets round the tag
// all count.
TEST_F(Panels, AMineIsNamedAsItsLanguageWritesIt) {
  game().set_language(Language::ru);
  announce("Admin", "M01_ЖУК_22");
  driver.skip(10'000);
  EXPECT_THAT(player.texts(), Contains("Золотые копи №22 теперь в руках альянса (ЖУК)"));
}

// An id that the task table doesn't know is passed over, so kill_npc_1 becomes active although it
// stands second. When its progress p reaches the step, the present replaces the hint; with r set
// as well, the present goes too.
TEST_F(Panels, TheTaskLineNamesTheFirstOpenTaskAndItsHintEndsWithIt) {
  // Read from the table, so that a changed step doesn't break the test.
  const Amount step = TASKS().special.get("kill_npc_1")->step;
  give_tasks({{.id = "unknown"}, {.id = "kill_npc_1"}, {.id = "ruby_to_gold"}});
  player.wait(700);
  EXPECT_EQ(panel().active_task.id, "kill_npc_1");
  EXPECT_TRUE(player.shows_key("itutorial.new_tutorial"));

  give_tasks({{.id = "kill_npc_1", .p = step}});
  EXPECT_EQ(panel().active_task.id, "kill_npc_1");
  EXPECT_TRUE(player.shows_key("btn_main.present"));
  EXPECT_FALSE(player.shows_key("itutorial.new_tutorial"));

  give_tasks({{.id = "kill_npc_1", .p = step, .r = true}});
  EXPECT_FALSE(player.shows_key("btn_main.present"));
}

/// The special-task line in a language of each direction.
class TaskLineIn : public Journey, public testing::WithParamInterface<Language> {
 protected:
  // GetParam is static in GoogleTest, so it may be called here, before the second base class is
  // constructed.
  TaskLineIn() : Journey({}, {.language = GetParam()}) {}
};

// The text is found by its translated title, and its left edge is measured against the icon. For
// an icon 100 wide with its middle at 60, it begins at 110, or at 60 in Persian. Its height is
// compared with the middle of the bar, and a pixel either way is allowed.
TEST_P(TaskLineIn, TheTextBeginsRightOfTheIconOrInPersianAtItsMiddle) {
  auto& panel = game().SCENES.get<svcDownPanel>();
  game().CONFIG.tasks.special.task_list = {{.id = "build_foundry"}};
  panel.refresh_active_task();
  const std::string title = game().TEXTS.in(GetParam(), TASKS().special.get("build_foundry")->title_key);
  const Bounds text = player.find(drive::Label::text, title).bounds;
  const Bounds icon = panel.GR_EC->screen_bounds();
  const double from = GetParam() == Language::far ? icon.center().x : icon.center().x + icon.width() / 2;
  EXPECT_NEAR(text.left, from, 1);
  EXPECT_NEAR(text.center().y, panel.EC.bg->screen_bounds().center().y, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskLineIn, testing::Values(Language::international, Language::far),
                         [](const auto& info) { return info.param == Language::far ? "far" : "int"; });

// Adds nothing to Offline but a suite name; the test shows the panels itself.
class PanelsAlone : public Offline {};

// The decorations are settings, so they are switched on through the hook before a panel is shown.
class FestivePanels : public Offline {
 protected:
  FestivePanels()
      : Offline({.adjust = [](Settings& settings) {
          settings.new_year_decor = settings.spring_decor = settings.is_show_fps = true;
        }}) {}
};

TEST_F(FestivePanels, HaveAllTheirPicturesAndLeaveNothingBehind) {
  // Built before the nodes are counted, so whatever it adds to the stage belongs to the starting
  // figure.
  const svcSpring spring(game());
  const auto nodes = game().engine.stage.node_count();
  game().SCENES.show<svcDownPanel>();
  game().SCENES.show<svcRes>();
  player.wait(4000);
  EXPECT_TRUE(player.shows_picture("interface/new_year/garland_1.png"));
  EXPECT_TRUE(player.shows_picture("interface/spring/spring_panel.png"));
  EXPECT_TRUE(player.shows("FPS: 50"));
  EXPECT_THAT(player.missing(), testing::IsEmpty());

  // Raised right before hiding, so that the nodes of a running alarm have to be cleared away as
  // well.
  game().SCENES.get<svcRes>().alarm_army_func();
  game().SCENES.hide_all();
  EXPECT_EQ(game().engine.stage.node_count(), nodes);
}

// The stage's revision stands for a need to redraw. The first wait lets the panels finish opening;
// after that, three idle seconds must leave it unchanged.
TEST_F(PanelsAlone, AskForNoFrameWhileNothingChanges) {
  game().SCENES.show<svcDownPanel>();
  game().SCENES.show<svcRes>();
  player.wait(4000);
  const auto revision = game().engine.stage.revision();
  player.wait(3000);
  EXPECT_EQ(game().engine.stage.revision(), revision);
}

}  // namespace
}  // namespace brisolt
