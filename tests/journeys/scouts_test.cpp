/*
 * Plays the scout screen and the scout battle reports as a user would: improving a skill, reading
 * the chance line, switching counter-intelligence, letting a countdown end, clearing and fading
 * reports. Requests are checked through player.sent(), which empties its record on reading, so a
 * bare call to it marks the point from which a test starts counting.
 */
#include <regex>

#include "core/state/config.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

class Scouts : public Journey {
 protected:
  void open() {
    player.tap_node("btn_map");
    player.tap_node("scout");
    ASSERT_TRUE(player.is_open(Scene::SCOUT));
  }

  // Empties the record as it counts, so two calls in a row cover two separate stretches of time.
  int count(std::string_view request) {
    const auto sent = player.sent();
    return static_cast<int>(std::ranges::count(sent, request, &drive::Sent::name));
  }
};

TEST_F(Scouts, ASkillIsImprovedWithTheScoutsExperience) {
  open();
  EXPECT_TRUE(player.shows("40"));
  player.tap_node("skill_103");
  player.wire.reply("scout.set_upgrade", R"({"success":0})");
  player.tap_node("upgrade");
  EXPECT_TRUE(player.shows_key("error_server.error_upgrade_scout"));
  EXPECT_FALSE(game().SCENES.control_bounds(Scene::SCOUT, "upgrade"));

  // The refusal has removed the upgrade button; going to the next skill and back offers it again
  // for the same skill.
  player.tap_node("next");
  player.tap_node("previous");
  // Drops the refused request, or the search below would find that one first and not the accepted
  // one.
  player.sent();
  player.tap_node("upgrade");
  const auto sent = player.sent();
  const auto upgrade = std::ranges::find(sent, "scout.set_upgrade", &drive::Sent::name);
  ASSERT_NE(upgrade, sent.end());
  EXPECT_EQ(upgrade->field("skill"), "103");
  EXPECT_THAT(sent, Contains("scout.get_scout_params"));
  EXPECT_TRUE(player.shows("11%"));
  EXPECT_FALSE(game().SCENES.control_bounds(Scene::SCOUT, "upgrade"));
}

TEST_F(Scouts, TheChanceLineCarriesTheGainStraightAfterTheValue) {
  // The pattern must match the whole text, hence the leading wildcard. A line may end in ":
  // 10%+1%" in the international form, while the far form has the signs on the other side, ":
  // %10%1+".
  const std::pair<Language, std::regex> cases[] = {{Language::international, std::regex(R"(.*: \d+%\+1%)")},
                                                   {Language::far, std::regex(R"(.*: %\d+%1\+)")}};
  for (const auto& [language, form] : cases) {
    game().set_language(language);
    if (language == Language::international) {
      open();
    } else {
      player.tap_node("scout");  // Back on the map.
    }
    EXPECT_TRUE(std::ranges::any_of(player.texts(), [&](const std::string& text) {
      return std::regex_match(text, form);
    })) << static_cast<int>(language);
    EXPECT_FALSE(std::ranges::any_of(player.texts(), [](const std::string& text) {
      return text.find("  ") != std::string::npos && text.find('%') != std::string::npos;
    }));
    player.back();
  }
}

TEST_F(Scouts, CounterIntelligenceGoesOnAtOnceAndOffAfterAQuestion) {
  open();
  player.tap_node("opposition");
  // The label names what the next tap would do, so opposition_off is shown while it is on.
  EXPECT_TRUE(player.shows_key("scouts.opposition_off"));

  player.sent();
  player.tap_node("opposition");
  // The answer q1.4 declines and must send nothing; q1.3 further down agrees.
  player.tap_key("mails.q1.4");
  EXPECT_THAT(player.sent(), Not(Contains("scout.opposition_scout")));
  player.tap_node("opposition");
  player.tap_key("mails.q1.3");
  EXPECT_TRUE(player.shows_key("scouts.opposition_on"));
}

TEST_F(Scouts, ACountdownThatEndsSyncsOnce) {
  // The timer of 3 runs out within the first wait of 4 seconds and calls for one new load; the
  // second wait must bring none. An ap of 9 is over the limit and appears as 6/6.
  player.wire.reply("scout.get_scout_params", R"({"success":1,"scouts":[{"id":1,"state":4,"action":"sortie",
      "target_name":"Mordrek","timer":3,"ap":9,"timer_ap":0,"exp":5}]})");
  open();
  EXPECT_TRUE(player.shows("Mordrek"));
  EXPECT_TRUE(player.shows("6/6"));
  player.sent();
  player.wait(4000);
  EXPECT_EQ(count("scout.get_scout_params"), 1);
  player.wait(4000);
  EXPECT_EQ(count("scout.get_scout_params"), 0);
}

TEST_F(Scouts, ARefusalOnTheWayInIsToldAndNothingOpens) {
  player.tap_node("btn_map");
  // Set before the tap, since entering asks for the parameters. The fixture's open() does not fit
  // here because it demands an open screen.
  player.wire.reply("scout.get_scout_params", R"({"success":0})");
  player.tap_node("scout");
  EXPECT_TRUE(player.shows_key("error_server.error_get_scout"));
  EXPECT_FALSE(player.is_open(Scene::SCOUT));
}

}  // namespace
}  // namespace brisolt

#include "chat/svc_mails.h"
#include "engine/scene/text.h"
#include "military/reports/rules/scout_reports.h"
#include "military/reports/svc_scout_battle_events.h"

namespace brisolt {
namespace {

TEST_F(Scouts, ReportsShowTheirDetailsAndAreClearedForGood) {
  game().SCENES.show<svcMails>();
  player.wait(500);
  // The first event has loot and so a details button; the second has no loot and no button. Gold
  // 300 and even wood 0 get a picture, stone_viol 7 does not, and experience is not given, so none
  // is drawn.
  game().CONFIG.scout_info = read_scout_events(Json::parse(R"([
      {"date": 50, "content": {"result": "suffer", "action": "burglary", "rss": {"wood": 0, "gold": 300, "stone_viol": 7}}},
      {"date": 40, "content": {"result": "runaway", "action": "burn"}}])"));
  game().SCENES.show<svcScout_battle_events>({.arr_info = game().CONFIG.scout_info});
  player.wait(100);
  EXPECT_TRUE(player.shows_key("battle_scouts_event.runaway"));
  EXPECT_FALSE(game().SCENES.control(Scene::SCOUT_BATTLE_EVENTS, "info_2"));

  player.tap_node("info_1");
  EXPECT_TRUE(player.shows_picture("raw/gold.png"));
  EXPECT_TRUE(player.shows_picture("raw/wood.png"));
  EXPECT_FALSE(player.shows_picture("raw/stone_viol.png"));
  EXPECT_FALSE(player.shows_picture("interface/exp.png"));
  player.tap({game().metrics.centerX, game().metrics.FULL_H * 0.97});

  player.tap_node("clear");
  player.tap_key("mails.q1.3");
  EXPECT_TRUE(game().CONFIG.scout_info.empty());
  EXPECT_FALSE(player.shows_key("battle_scouts_event.runaway"));
  EXPECT_EQ(game().SCENES.get<svcMails>().GUI.scout->text(), "0") << "the hub beneath tells the same";
  // The list must still be empty after a fresh sign-in, so emptying it in the running client alone
  // would not be enough.
  player.restart();
  player.sign_in();
  EXPECT_TRUE(game().CONFIG.scout_info.empty());
}

}  // namespace
}  // namespace brisolt

namespace brisolt {
namespace {

TEST_F(Scouts, TheReportsFadeInAndOutWhenAskedAndTellWhenTheyAreDone) {
  auto& screen = game().SCENES.get<svcScout_battle_events>();
  int in = 0;
  int out = 0;
  game().SCENES.show<svcScout_battle_events>({.show_time = 300, .event = [&] { ++in; }});
  EXPECT_LT(screen.GR->alpha(), 0.5);
  // The callback waits for the end of the fade: the count is 0 right after show and 1 after 400 ms
  // of a 300 ms fade.
  EXPECT_EQ(in, 0);
  player.wait(400);
  EXPECT_EQ(screen.GR->alpha(), 1);
  EXPECT_EQ(in, 1);

  screen.fade_out({.hide_time = 300, .event = [&] { ++out; }});
  screen.fade_out({.hide_time = 300, .event = [&] { ++out; }});  // Already on its way out.
  player.wait(100);
  EXPECT_TRUE(player.is_open(Scene::SCOUT_BATTLE_EVENTS));
  EXPECT_LT(screen.GR->alpha(), 1);
  player.wait(400);
  EXPECT_FALSE(player.is_open(Scene::SCOUT_BATTLE_EVENTS));
  EXPECT_EQ(out, 1);
  screen.fade_out({.event = [&] { ++out; }});  // Closed: nothing to do.
  EXPECT_EQ(out, 1);

  // Without times both happen at once.
  game().SCENES.show<svcScout_battle_events>({.event = [&] { ++in; }});
  // No wait lies between show and this check, so the callback has to run inside the call.
  EXPECT_EQ(in, 2);
  EXPECT_EQ(screen.GR->alpha(), 1);
  screen.fade_out({.event = [&] { ++out; }});
  EXPECT_FALSE(player.is_open(Scene::SCOUT_BATTLE_EVENTS));
  EXPECT_EQ(out, 2);
}

}  // namespace
}  // namespace brisolt
