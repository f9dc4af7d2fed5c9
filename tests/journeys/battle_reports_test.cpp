/*
 * Checks how battle reports arrive, are stored, are counted as unread and are shown. Reports come
 * as pushes or in the reply to a sync, and are sorted into two lists, battles and activity, each
 * with its own unread count: not_read_server for battles, not_read_oper for activity. The first
 * fixture follows them from the wire into the store and across a restart. The second mostly puts
 * reports into the store by hand, then opens the list or the detail window and tries reading,
 * clearing and sharing.
 */
#include "chat/svc_new_chat.h"
#include "core/helpers/base64.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "economy/rewards/lib_logs.h"
#include "engine/scene/group.h"
#include "engine/widgets/scroll_view.h"
#include "military/reports/lib_battle_reports.h"
#include "military/reports/svc_battle_events.h"
#include "military/reports/svc_total_report.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Field;

class BattleReports : public Journey {
 protected:
  BattleList& reports() const { return game().REPORTS.list(); }

  /// A battle against the player's castle, as the server pushes it.
  void push_siege(Id id, const std::string& attacker = "Raider") {
    // The result is JSON carried as text inside another JSON, so its quotes must keep their
    // backslashes; the raw string leaves them in. The date grows with the id, so report 31 is
    // dated 1700000031 and two sieges never share a time unless they share an id.
    const std::string result = fmt::format(
        R"({{\"typeaction\":3,\"id\":{},\"nik\":\"{}\",\"nik_b\":\"Keeper\",\"date\":{},\"resources\":{{\"gold\":40}}}})",
        id, attacker, 1'700'000'000 + id);
    player.push(fmt::format(R"({{"action":"battle_at_city","success":1,"you_win":true,
        "data":{{"result":"{}","winner":{},"looser":77}}}})",
                            result, game().CONFIG.user_info.id));
  }
};

TEST_F(BattleReports, APushedBattleIsKeptUnreadAcrossARestart) {
  push_siege(31);
  // Here the attacker has the player's own name, which makes the siege the player's attack; the
  // log check below looks for a won attack on a castle.
  push_siege(32, game().CONFIG.user_info.profile.nickName);

  ASSERT_EQ(reports().battles.size(), 2);
  EXPECT_TRUE(reports().is_attenton);
  EXPECT_EQ(game().REPORTS.not_read_server(), 2);
  EXPECT_THAT(game().LOG.events,
              Contains(AllOf(Field(&TaskEvent::action, "pvp"), Field(&TaskEvent::result, "win"),
                             Field(&TaskEvent::type_of_action, "attack"), Field(&TaskEvent::target, "castle"))));

  // The second sign-in has to find both reports in what was saved, in the same order and still
  // unread.
  player.restart();
  player.sign_in();
  ASSERT_EQ(reports().battles.size(), 2);
  EXPECT_EQ(reports().battles[1].id, 32);
  EXPECT_EQ(game().REPORTS.not_read_server(), 2);
  EXPECT_EQ(game().REPORTS.not_read_oper(), 0);
}

TEST_F(BattleReports, AnEmptyMineIsToldAndNotKept) {
  // Experience is compared with its value before the push, because an empty mine still pays its 6
  // points although no report is kept.
  const Amount exp = game().CONFIG.user_info.profile.exp;
  player.push(R"({"action":"battle_at_mine","success":1,
      "data":{"result":"{\"typeaction\":5,\"exp\":6,\"resources\":{\"wood\":0}}","winner":1,"looser":2}})");
  EXPECT_TRUE(player.shows_key("error_server.mine_free"));
  EXPECT_TRUE(reports().activity.empty());
  EXPECT_EQ(game().CONFIG.user_info.profile.exp, exp + 6);

  // The second mine has 250 wood beside a zero of stone. One resource above zero is enough for the
  // report to be kept, and the log names wood as the target, with its amount.
  player.push(R"({"action":"battle_at_mine","success":1,
      "data":{"result":"{\"typeaction\":5,\"type\":3,\"resources\":{\"stone\":0,\"wood\":250}}","winner":1,"looser":2}})");
  EXPECT_TRUE(player.shows_key("error_server.mine_busy"));
  ASSERT_EQ(reports().activity.size(), 1);
  EXPECT_THAT(game().LOG.events, Contains(AllOf(Field(&TaskEvent::result, "collect_mine"),
                                                Field(&TaskEvent::target, "wood"), Field(&TaskEvent::count, 250))));
  EXPECT_EQ(game().REPORTS.not_read_oper(), 1);
}

TEST_F(BattleReports, TheSyncStoresWhatWasMissedOnceAndDropsMisfiledFights) {
  // A report with typeaction 1 belongs to the activity, yet this one is put among the battles by
  // hand. The sync has to remove it, which is why a single battle is left at the end.
  reports().battles.push_back(
      game().REPORTS.norm_battle(Json::parse(R"({"result":{"typeaction":1,"kind":3}})"), true).value());
  push_siege(40);
  const Seconds stored_time = reports().battles.back().time;

  // Report 41 comes twice in one reply and must be stored once. Report 40 is already here from the
  // push, so it must neither be doubled nor take the outer date of 1 as its time.
  player.wire.reply("users.get_events", R"({"success":1,"battles":[
      {"id":41,"type":1,"date":1,"winner":5,"looser":-3,"content":"{\"typeaction\":1,\"id\":41,\"kind\":7}"},
      {"id":41,"type":1,"date":1,"winner":5,"looser":-3,"content":"{\"typeaction\":1,\"id\":41,\"kind\":7}"},
      {"id":40,"type":3,"date":1,"winner":5,"looser":6,
       "content":"{\"typeaction\":3,\"id\":40,\"nik\":\"Raider\",\"nik_b\":\"Keeper\",\"date\":1700000040}"}]})");
  player.push(R"({"action":"update_reports"})");

  ASSERT_EQ(reports().battles.size(), 1);
  EXPECT_EQ(reports().battles[0].time, stored_time);
  ASSERT_EQ(reports().activity.size(), 1);
  EXPECT_EQ(reports().activity[0].id, 41);
  EXPECT_TRUE(reports().activity[0].not_read);
}

TEST_F(BattleReports, TheSyncKeepsAStoredTimeAndSavesWhatItAddsToTheActivity) {
  // A report whose result tells no time took it from the clock when it came.
  player.push(fmt::format(R"({{"action":"battle_at_city","success":1,"you_win":false,
      "data":{{"result":"{{\"typeaction\":3,\"id\":50,\"nik\":\"Raider\",\"nik_b\":\"Keeper\"}}",
      "winner":77,"looser":{}}}}})",
                          game().CONFIG.user_info.id));
  ASSERT_EQ(reports().battles.size(), 1);
  const Seconds came = reports().battles[0].time;
  // Five seconds move the clock on, so a time taken anew during the sync would differ from the
  // stored one.
  player.wait(5000);

  // The reply lists report 51 and says nothing of report 50, which has to stay in the battles all
  // the same.
  player.wire.reply("users.get_events", R"({"success":1,"battles":[
      {"id":51,"type":1,"date":1,"winner":5,"looser":-3,"content":"{\"typeaction\":1,\"id\":51,\"kind\":7}"}]})");
  player.push(R"({"action":"update_reports"})");
  EXPECT_EQ(reports().battles[0].time, came);
  ASSERT_EQ(reports().activity.size(), 1);

  // Report 51 came through the sync and not through a push of its own, so finding it after the
  // restart shows that the sync saves what it adds.
  player.restart();
  player.sign_in();
  ASSERT_EQ(reports().activity.size(), 1) << "kept across the restart";
  EXPECT_EQ(reports().activity[0].id, 51);
  EXPECT_EQ(game().REPORTS.not_read_oper(), 1);
}

}  // namespace
}  // namespace brisolt

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

// Fills the store directly, without the server, so that a test can begin with as many reports as
// it needs and with known unread counts.
class ReportLists : public Journey {
 protected:
  BattleList& reports() const { return game().REPORTS.list(); }

  // Runs the message through the same norm_battle that the misfiled fight above goes through, then
  // marks the report unread by hand so that the counts have something to count.
  BattleReport stored(std::string_view message) const {
    BattleReport report = game().REPORTS.norm_battle(Json::parse(message), true).value();
    report.not_read = true;
    return report;
  }

  BattleReport battle(Id id) const {
    return stored(fmt::format(R"({{"winner":{},"result":{{"typeaction":3,"id":{},"nik":"Raider","nik_b":"{}"}}}})",
                              game().CONFIG.user_info.id, id, game().CONFIG.user_info.profile.nickName));
  }

  // The type chooses the list, "activity" or "battles". The short wait lets the window be drawn
  // before a test looks into it.
  void open(const char* type) {
    game().SCENES.show<svcBattleEvents>({.type = type, .title = "title"});
    player.wait(100);
  }
};

TEST_F(ReportLists, TheStoreKeepsTheNewestHundredUnreadAsTheyCome) {
  // As an older version left them, never opened: the next sync lets the oldest go.
  for (int i = 1; i <= 130; ++i) {
    reports().activity.push_back(stored(fmt::format(R"({{"result":{{"typeaction":1,"level":{}}}}})", i)));
    reports().battles.push_back(battle(i));
  }
  player.push(R"({"action":"update_reports"})");
  // Of the ids 1 to 130 the last hundred stay, so the oldest one left is 31. Being unread does not
  // save a report from being dropped.
  EXPECT_EQ(reports().battles.size(), 100);
  EXPECT_EQ(reports().battles.front().id, 31);
  EXPECT_EQ(game().REPORTS.not_read_server(), 100);
  EXPECT_EQ(reports().activity.size(), 100);

  // After the sync the activity holds levels 31 to 130. This push adds level 131 to a full list,
  // so level 31 has to go and the front becomes 32.
  player.push(R"({"action":"battle","success":1,"data":{"result":"{\"typeaction\":1,\"kind\":9,\"level\":131}",
      "winner":5,"looser":-1}})");
  ASSERT_EQ(reports().activity.size(), 100);
  EXPECT_EQ(reports().activity.front().result.level, 32);
  EXPECT_EQ(reports().activity.back().result.level, 131);
  EXPECT_EQ(game().REPORTS.not_read_oper(), 100);
}

TEST_F(ReportLists, DrawingAListReadsItAndDrawsOnlyTheRowsInView) {
  for (int i = 1; i <= 100; ++i) reports().activity.push_back(stored(R"({"result":{"typeaction":1}})"));
  // The last report in the store is the newest. Its level is the only one set, so seeing picture
  // 42 proves that the newest report is among the few rows drawn.
  reports().activity.back().result.level = 42;
  reports().battles.push_back(battle(3));
  open("activity");

  EXPECT_EQ(reports().activity.size(), 100);
  EXPECT_LT(game().SCENES.control(Scene::BATTLE_EVENTS, "report_list").as<ScrollView>()->content()->children().size(),
            12)
      << "only the rows in view are drawn";
  // Opening the list reads all hundred reports, including those whose rows were not drawn, but
  // leaves the unread battle in the other list alone.
  EXPECT_EQ(game().REPORTS.not_read_oper(), 0);
  EXPECT_EQ(game().REPORTS.not_read_server(), 1);
  EXPECT_TRUE(player.shows_picture("interface/npc_lvl/42.png"));

  // A report that comes while its list is open is drawn at once and counts as read.
  player.push(R"({"action":"battle","success":1,"data":{"result":"{\"typeaction\":1,\"kind\":9,\"level\":31}",
      "winner":5,"looser":-1}})");
  EXPECT_TRUE(player.shows_picture("interface/npc_lvl/31.png"));
  EXPECT_EQ(game().REPORTS.not_read_oper(), 0);

  // Clearing asks first, and the second tap answers the question. The battles list keeps its one
  // report, since the open list is the activity.
  player.tap_node("clear");
  player.tap_key("mails.q1.3");
  EXPECT_TRUE(reports().activity.empty());
  EXPECT_EQ(reports().battles.size(), 1);
}

TEST_F(ReportLists, ARaidsWoundedAreToldByTheArmiesThatBroughtThem) {
  ASSERT_FALSE(game().CONFIG.arms.list.empty());
  const Id army = game().CONFIG.arms.list.front().id;
  // The wounded are keyed by army id: 40 belong to the player's first army, while 999999 stands
  // for an army the player does not have.
  reports().activity.push_back(stored(fmt::format(
      R"({{"winner":10000,"result":{{"typeaction":20,"kind":103,"exp":{{"{}":900}},"army_wound":{{"{}":40,"999999":4321}}}}}})",
      game().CONFIG.user_info.profile.userId, army)));
  open("activity");
  player.tap_picture("interface/army/wounded2.png");
  EXPECT_TRUE(player.shows_key("mails.capt_army1"));
  EXPECT_TRUE(player.shows_key("obj_exchange_units.army1"));
  EXPECT_TRUE(player.shows("40"));
  EXPECT_FALSE(player.shows("4321")) << "an army that is not the player's is left out";
}

TEST_F(ReportLists, ABattleOpensInDetailAndItsLinkIsPostedAsOftenAsAsked) {
  reports().battles.push_back(battle(55));
  open("battles");
  player.tap_picture("interface/mail/btn_thing_info.png");
  ASSERT_TRUE(player.is_open(Scene::TOTAL_REPORT));
  EXPECT_TRUE(player.shows_key("mails.rep2"));

  // Takes away the requests made so far, so that the count below covers the posts alone.
  player.sent();
  player.tap_node("publish");
  player.tap_node("main");
  player.tap_node("main");
  player.wait(1000);  // The chat sends one request at a time.
  std::vector<drive::Sent> posts;
  for (const drive::Sent& sent : player.sent()) {
    if (sent == "chat.send_main") posts.push_back(sent);
  }
  ASSERT_EQ(posts.size(), 2);
  EXPECT_EQ(posts[0].field("message"), "QlIjNTU=");
  // The button for the alliance chat must exist exactly when the player is in an alliance.
  EXPECT_EQ(static_cast<bool>(game().SCENES.control(Scene::TOTAL_REPORT, "alliance")),
            game().CONFIG.user_info.profile.alliance > 0);
}

TEST_F(ReportLists, AnotherPlayerOpensALinkWithTheWinnersNameAndNoWayToShareIt) {
  auto& world = driver.server().realm().world;
  auto& owner = world.players.at(game().CONFIG.user_info.id);
  // The player is the defender here and also the winner, so the name the other client must show is
  // not the attacker's.
  const BattleResult fight{.typeaction = ReportKind::army_battle,
                           .id = 9001,
                           .nik = "Raider",
                           .nik_b = owner.profile.nickName,
                           .w_name = owner.profile.nickName,
                           .l_name = "Raider"};
  world.add_report(owner, {.id = 9001, .type = 2, .date = 1, .content = to_json(fight), .winner = owner.id});
  // A report is read where its owner posted its link.
  world.add_chat_line({.room = "main", .date = 1, .uid = owner.id, .msg = b64("BR#9001")});

  // A second client signs in to the same server, so the report has to reach it from there and not
  // from the first player's store.
  Client& other = driver.add_client();
  other.sign_in();
  other.game().chat.public_report(9001);
  other.wait(600);
  ASSERT_TRUE(other.is_open(Scene::TOTAL_REPORT));
  EXPECT_TRUE(other.shows_key("mails.winner"));
  EXPECT_TRUE(other.shows(owner.profile.nickName));
  EXPECT_FALSE(other.game().SCENES.control(Scene::TOTAL_REPORT, "publish"));

  // No report 9002 was added to the world, so the reader must be told of an error.
  other.game().chat.public_report(9002);
  other.wait(600);
  EXPECT_TRUE(other.shows_key("error_server.error_report"));
}

TEST_F(ReportLists, AReportWithoutAnIdIsNotPosted) {
  BattleReport report = battle(0);
  // The id is held both in the result and in the report itself, so both are cleared; either one
  // left could still give a link. The wait afterwards gives a late request time to appear.
  report.result.id.reset();
  report.id.reset();
  game().SCENES.show<svcTotalReport>({.obj = report, .sets = {}});
  player.tap_node("publish");
  player.tap_node("main");
  player.wait(1000);
  const auto sent = player.sent();
  EXPECT_THAT(sent, Not(Contains("chat.send_main")));
  EXPECT_THAT(sent, Not(Contains("chat.send_alliance")));
}

}  // namespace
}  // namespace brisolt
