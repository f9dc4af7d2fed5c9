/*
 * Checks the mail window's counters and the mark that calls the player to it. The counters are
 * drawn from the game's state: unread dialogs, waiting rewards, battle reports and scout reports.
 * Battle reports reach that state by a push and outlive a restart, while scout reports are fetched
 * from the server when the window opens, so they have to be planted before open().
 */
#include "chat/svc_mails.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "engine/scene/text.h"
#include "military/reports/svc_battle_events.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"

namespace brisolt {
namespace {

class MailHub : public Journey {
 protected:
  svcMails& hub() const { return game().SCENES.get<svcMails>(); }
  server::Player& me() { return driver.server().realm().world.players.at(game().CONFIG.user_info.id); }

  void open() {
    game().SCENES.show<svcMails>();
    player.wait(500);
  }

  // Plants a report in the server's world. Its content is JSON held as text, hence the doubled
  // braces in the format.
  void scout_report(std::int64_t date, const std::string& action) {
    me().scout_events.push_back(
        {.date = date, .content = fmt::format(R"({{"action":"{}","result":"success","name2":"Olek"}})", action)});
  }
};

TEST_F(MailHub, CountersTellWhatWaits) {
  // Unread messages are summed over the dialogs, so 2 and 3 give "+5". Of the 12 battles 3 are
  // unread, which gives "12(3)".
  game().CONFIG.prm_dialogs.unread = {{7, 2}, {9, 3}};
  game().CONFIG.indicator.mail_reward = 4;
  BattleList& reports = game().OPTIONS.battle_list[game().CONFIG.did];
  reports.battles.resize(12);
  for (int unread = 0; unread < 3; ++unread) reports.battles[unread].not_read = true;
  open();
  EXPECT_EQ(hub().GUI.dialogs->text(), "+5");
  EXPECT_EQ(hub().GUI.count_reward->text(), "4");
  EXPECT_EQ(hub().GUI.battles->text(), "12(3)");
  EXPECT_EQ(hub().GUI.activity->text(), "0");

  game().CONFIG.prm_dialogs.unread = {{7, 0}};
  game().CONFIG.indicator.mail_reward = 0;
  for (auto& battle : game().OPTIONS.battle_list[game().CONFIG.did].battles) battle.not_read = false;
  // Redraws the open window. Counters of dialogs and rewards go blank at zero, and the battles
  // lose only their brackets.
  hub().refresh();
  EXPECT_EQ(hub().GUI.dialogs->text(), "");
  EXPECT_EQ(hub().GUI.count_reward->text(), "");
  EXPECT_EQ(hub().GUI.battles->text(), "12");
}

TEST_F(MailHub, ACastleBattleLightsTheMarkAndTheCountersHoldAcrossRestarts) {
  const std::string mark = "interface/attention_fg.png";
  EXPECT_FALSE(player.shows_picture(mark));
  player.push(fmt::format(R"({{"action":"battle_at_city","success":1,"you_win":true,"data":{{"result":
      {{"typeaction":3,"id":61,"nik":"Raider","nik_b":"Keeper","date":1700000061}},"winner":{},"looser":77}}}})",
                          game().CONFIG.user_info.id));
  EXPECT_TRUE(player.shows_picture(mark));

  // The game starts again without a new push, so the mark can only come from what was stored.
  player.restart();
  player.sign_in();
  EXPECT_TRUE(player.shows_picture(mark));
  player.tap_node("btn_mails");
  player.wait_for(Scene::MAILS);
  EXPECT_EQ(hub().GUI.battles->text(), "1(1)");
  // Opening the window puts the mark out but reads nothing: the battle still counts as unread
  // until the list of battles has been opened.
  EXPECT_FALSE(player.shows_picture(mark));

  player.tap_node("btn_battles");
  player.wait_for(Scene::BATTLE_EVENTS);
  player.back();
  player.wait(500);
  EXPECT_EQ(hub().GUI.battles->text(), "1");

  // The second restart shows that the read state is stored as well, not just the report.
  player.restart();
  player.sign_in();
  EXPECT_FALSE(player.shows_picture(mark));
  player.tap_node("btn_mails");
  player.wait_for(Scene::MAILS);
  EXPECT_EQ(hub().GUI.battles->text(), "1");
  EXPECT_EQ(hub().GUI.activity->text(), "0");
}

TEST_F(MailHub, ScoutReportsAreFetchedOnceAndOnlyTheFourActionsAreKept) {
  // The dates are out of order and "dance" is not a kept action, so two of the three remain.
  scout_report(100, "burglary");
  scout_report(300, "dance");
  scout_report(200, "poison");
  open();
  ASSERT_EQ(game().CONFIG.scout_info.size(), 2);
  EXPECT_EQ(hub().GUI.scout->text(), "2");
  game().SCENES.hide(Scene::MAILS);
  open();
  // Were the reports fetched again and appended, there would be four.
  EXPECT_EQ(game().CONFIG.scout_info.size(), 2);

  player.tap_node("btn_scout");
  // The list runs from the newest to the oldest, 200 before 100.
  EXPECT_EQ(game().CONFIG.scout_info.front().date, 200);
  EXPECT_EQ(game().CONFIG.scout_info.back().content.action, "burglary");
}

TEST_F(MailHub, OpeningTwiceFetchesOnceAndARefusedRewardListIsSilent) {
  open();
  // Drops the first opening's calls, among them its fetch of the scout reports.
  player.sent();
  game().SCENES.show<svcMails>();
  player.wait(500);
  for (const auto& sent : player.sent()) EXPECT_NE(sent.name, "scout.get_event_scout");

  player.wire.reply("mails.get_mails", R"({"success":0})");
  player.tap_node("btn_reward");
  player.wait(500);
  EXPECT_TRUE(player.is_open(Scene::MAILS));
  EXPECT_FALSE(player.is_open(Scene::GAME_EVENTS_MSG));
}

}  // namespace
}  // namespace brisolt
