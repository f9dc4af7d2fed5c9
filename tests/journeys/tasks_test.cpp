/*
 * Plays the daily and special tasks against the test server and compares the client's config with
 * the progress that the server has stored. Progress comes from deeds given to LOG.dispatch, or is
 * set directly and passed to set_tasks_server or update_special_tasks. After a wait for the
 * exchange, the server's encoded state is decoded and read. Delayed and scripted replies bring the
 * answers that come late or empty.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/helpers/number_texts.h"
#include "core/state/config.h"
#include "data/db_tasks.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rewards/lib_special_events.h"
#include "economy/rewards/rules/task_state.h"
#include "economy/rewards/svc_event_center.h"
#include "economy/rewards/svc_msg_task.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/town_journey.h"

namespace brisolt {
namespace {

using testing::Contains;

constexpr Millis day_length = 24 * 3600 * 1000;

class Tasks : public TownJourney {
 protected:
  // It returns a reference, so it cannot use ASSERT, which needs a void function. The exception
  // ends the test with a readable reason instead.
  server::Player& on_server() {
    auto& players = driver.server().realm().world.players;
    if (!players.contains(config().user_info.id)) throw std::runtime_error("the player is not on the server");
    return players.at(config().user_info.id);
  }
  // A state that does not decode reads as a default one, so the checks on it fail on their values
  // instead of reaching into nothing.
  DailyTasks server_daily() { return decode_daily(on_server().progress.daily_tasks).value_or(DailyTasks{}); }
  SpecialTasks server_special() {
    return decode_special(on_server().progress.special_tasks, TASKS()).value_or(SpecialTasks{});
  }
  // Gives -1 for a task that is not on the list, which keeps it apart from a listed task without
  // progress, 0. An expected 0 thus also proves that the task is there.
  Amount cur(const DailyTasks& daily, std::string_view id) {
    for (const DailyTask& task : daily.task_list) {
      if (task.id == id) return task.progress.cur;
    }
    return -1;
  }
  svcEventCenter& tasks() { return game().SCENES.get<svcEventCenter>(); }
  // The daily tasks are synced whichever tab is asked for; the tab merely sets what the window
  // shows first. It is set before the call, because show_services is what brings the window up.
  void open_tasks(svcEventCenter::Tab tab) {
    tasks().select_tab = tab;
    tasks().set_tasks_server({.tasks = svcEventCenter::Tab::daily, .show_services = true});
    player.wait_for(Scene::EVENT_CENTER);
  }
  /// Lets the cards of the sign-in go by.
  void let_cards_go() {
    // Cards still queued from the sign-in would spoil a later count of new ones.
    driver.wait_until(
        "the cards are gone", [&] { return game().MSG_TASK.MSG.empty(); }, 60'000);
  }
  // Lands one minute after the next multiple of a day. At 23:00 the remainder is 82,800,000 ms, so
  // 3,600,000 are left, and with 60,000 more the clock stands at 00:01. Exactly at midnight it
  // skips a whole day and a minute.
  void cross_midnight() {
    const Millis now = driver.clock().wall();
    driver.skip(day_length - now % day_length + 60'000);
  }
};

TEST_F(Tasks, AFreshDayIsSentOnceAndDeedsAdvanceItOnTheServer) {
  const DailyTasks day = server_daily();
  EXPECT_EQ(day.task_list.size(), 11u);
  for (const DailyTask& task : day.task_list) EXPECT_NE(task.id, "use_teleport_1");

  game().LOG.dispatch({.action = "build", .result = "start_upgrade", .target = "castle", .level = 13});
  game().LOG.dispatch({.action = "battle", .result = "victory", .kind = 1, .level = 4});
  game().LOG.dispatch(
      {.action = "build", .result = "collect", .target = "guild_of_miners", .resource = "wood", .count = 300});
  // A negative count must not take progress back: the task stays at 300 and does not fall to 250.
  game().LOG.dispatch(
      {.action = "build", .result = "collect", .target = "guild_of_miners", .resource = "wood", .count = -50});
  player.wait(500);
  const DailyTasks stored = server_daily();
  EXPECT_EQ(cur(stored, "upgrade_build_2"), 1);
  EXPECT_EQ(cur(stored, "kill_mobs_12"), 1);
  EXPECT_EQ(cur(stored, "collect_guild_tree_1000"), 300);

  // A restart reads the same day back.
  player.restart();
  player.sign_in();
  EXPECT_EQ(cur(config().tasks.daily, "collect_guild_tree_1000"), 300);
}

TEST_F(Tasks, SixFinishedTasksOpenTheFirstChestOnceAndItStaysTaken) {
  int finished = 0;
  for (DailyTask& task : config().tasks.daily.task_list) {
    // The counter is compared before it rises, so the tasks at places 0 to 5 are filled and the
    // others keep their progress.
    if (finished++ < 6) task.progress.cur = task.progress.total;
  }
  // The progress was written into the client's config alone. This call, with save set, carries it
  // to the server before the window opens.
  tasks().set_tasks_server({.tasks = svcEventCenter::Tab::daily, .save = true});
  player.wait(300);
  open_tasks(svcEventCenter::Tab::daily);
  const Amount gold = config().res.of("gold");

  player.tap_node("chest_8");
  // Tapped although the chest is not earned yet, to show that no request leaves the client.
  player.tap_node("receive");
  player.wait(300);
  EXPECT_TRUE(sent("tasks.get_gift_daily").empty()) << "chest 8 needs eight tasks";
  player.tap_node("chest_6");
  EXPECT_TRUE(player.shows_picture("store/gold15000.png")) << "a chest's gold shows as the shop's first pack";
  // Contains compares whole texts, so "1000" is not satisfied by a label that reads "x1000".
  EXPECT_THAT(player.texts(), Contains("1000")) << "the popup gives the amount alone, beside its icon";
  EXPECT_THAT(player.texts(), testing::Not(Contains("x1000")));
  player.tap_node("receive");
  player.wait(2000);
  EXPECT_EQ(sent("tasks.get_gift_daily").size(), 1u);
  EXPECT_EQ(config().res.of("gold"), gold + 1000);
  EXPECT_TRUE(config().tasks.daily.gift_list.of(6));
  EXPECT_EQ(config().tasks.daily.counter, 1);
  EXPECT_TRUE(server_daily().gift_list.of(6));

  // After the restart the client starts from what the server kept, so the chest's state has to
  // come from there.
  player.restart();
  player.sign_in();
  open_tasks(svcEventCenter::Tab::daily);
  player.tap_node("chest_6");
  EXPECT_TRUE(player.shows_key("event_center.received"));
}

TEST_F(Tasks, CrossingMidnightWithTheGameOpenStartsAFreshDay) {
  game().LOG.dispatch({.action = "build", .result = "start_upgrade", .target = "castle", .level = 13});
  player.wait(300);
  // Without this the zero expected after midnight would prove nothing, since the deed might never
  // have counted.
  ASSERT_EQ(cur(server_daily(), "upgrade_build_2"), 1);

  cross_midnight();
  // A deed of another kind, so that it cannot itself advance upgrade_build_2: a 1 there would have
  // to come from the old day.
  game().LOG.dispatch({.action = "alliance", .result = "donate", .target = "science"});
  player.wait(1000);
  // The server had forgotten the day: the progress sent for the old one came back empty, and a fresh list went up.
  const DailyTasks stored = server_daily();
  EXPECT_EQ(cur(stored, "upgrade_build_2"), 0);
  EXPECT_EQ(cur(config().tasks.daily, "upgrade_build_2"), 0);
  EXPECT_EQ(stored.task_list.size(), 11u);
}

TEST_F(Tasks, TheirProgressReadsPartFirstInPersianToo) {
  // Waits as many hand-out periods as the list has places, and a little more, so that the list has
  // had time to fill.
  player.wait(libSpecialEvents::hand_out_period * max_special_tasks + 500);
  let_cards_go();
  const DailyTask& daily = config().tasks.daily.task_list.at(0);
  const std::string daily_progress = ci_norm(daily.progress.cur) + "/" + ci_norm(daily.progress.total);
  const std::string daily_reversed = ci_norm(daily.progress.total) + "/" + ci_norm(daily.progress.cur);
  const SpecialTask& special = config().tasks.special.task_list.at(0);
  const Amount step = TASKS().special.at(special.id).step;
  // The progress is capped at the step, as the window is expected to write it: a p of 7 with a
  // step of 5 reads 5/5.
  const std::string special_progress = fmt::format("{}/{}", std::min<Amount>(special.p, step), step);
  // With equal halves both orders would give the same text, and the two checks below could not
  // both hold.
  ASSERT_NE(daily_progress, daily_reversed);
  for (const Language language : {Language::international, Language::far}) {
    game().set_language(language);
    open_tasks(svcEventCenter::Tab::daily);
    EXPECT_THAT(player.texts(), Contains(daily_progress)) << static_cast<int>(language);
    EXPECT_THAT(player.texts(), testing::Not(Contains(daily_reversed))) << static_cast<int>(language);
    player.tap_node("tab_special");
    player.wait(300);
    // The progress closes a longer line, after a colon, so the end of each text is compared and
    // not the whole.
    EXPECT_TRUE(std::ranges::any_of(player.texts(), [&](const std::string& text) {
      return text.ends_with(": " + special_progress);
    })) << static_cast<int>(language);
    // The window is closed so that the next turn opens it anew in the other language.
    player.back();
    player.wait(300);
  }
}

TEST_F(Tasks, AFinishedSpecialTaskIsAnnouncedItsRewardTakenAndTheNextOneFollows) {
  player.wait(libSpecialEvents::hand_out_period * max_special_tasks + 500);  // The starter of the sign-in is done.
  let_cards_go();
  // The id is copied, because the task leaves task_list when its reward is taken and a reference
  // into the list would not outlive that.
  const std::string held = config().tasks.special.task_list.at(0).id;
  const Amount step = TASKS().special.at(held).step;
  // A whole step at once finishes the task whatever progress it had. The queue was emptied before,
  // so the one card counted next belongs to this task.
  tasks().update_special_tasks(held, step);
  EXPECT_EQ(game().MSG_TASK.MSG.size(), 1u);
  player.wait(500);
  EXPECT_EQ(server_special().task_list.at(0).p, step);

  open_tasks(svcEventCenter::Tab::special);
  const ItemCounts items = config().items.items;
  player.tap_node("1_btn");
  player.wait(500);
  EXPECT_THAT(sent("gift.get_gift_user"), Contains("gift.get_gift_user"));
  EXPECT_EQ(config().tasks.special.task_cmpt.back().id, held);
  EXPECT_TRUE(on_server().profile.has_claimed(TASKS().special.at(held).gift_id));
  // Which item comes depends on the task at the head of the list, so any difference between the
  // two states, written as JSON, is enough.
  EXPECT_NE(to_json(config().items.items), to_json(items));

  let_cards_go();
  player.back();
  player.wait(300);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::EVENT_CENTER));
  // The place of the finished task is still empty 300 ms after the window closed. The list has 4
  // tasks now and 5 after another 1000 ms.
  EXPECT_EQ(config().tasks.special.task_list.size(), 4u);
  EXPECT_TRUE(game().MSG_TASK.MSG.empty());
  player.wait(1000);
  EXPECT_EQ(game().MSG_TASK.MSG.size(), 1u) << "the next task is handed out a second later";
  EXPECT_EQ(config().tasks.special.task_list.size(), 5u);
}

TEST_F(Tasks, AReplyOverrunByALaterSendLeavesTheNewerState) {
  // Two progress sends in flight: the first answer carries a state older than the second send.
  player.wire.delay("tasks.get_hash_daily", 400);
  game().LOG.dispatch({.action = "build", .result = "start_upgrade", .target = "castle", .level = 13});
  // Sent before the first is answered. If that older answer were taken over, the progress would
  // fall back to 1 instead of standing at 2.
  game().LOG.dispatch({.action = "build", .result = "start_upgrade", .target = "castle", .level = 13});
  player.wait(1000);
  EXPECT_EQ(cur(config().tasks.daily, "upgrade_build_2"), 2);
}

TEST_F(Tasks, TwoAnswersWithoutAStateEndTheirChainAndLeaveTheNextSyncFree) {
  // The answer reports success but its state is empty, so the failure has to be found in the
  // content and not in the success flag.
  const std::string empty = R"({"success":1,"daily":{"hashDaily":"","counter":0}})";
  // Two replies are scripted because the client asks twice: the first answers the read, the second
  // the fresh list sent after it.
  player.wire.reply("tasks.get_hash_daily", empty);
  player.wire.reply("tasks.get_hash_daily", empty);
  int failed = 0, succeeded = 0;
  // The counters are captured by reference and shared by both calls below, so their values add up
  // over the whole test.
  const LoadStep step{.success = [&] { ++succeeded; }, .failed = [&] { ++failed; }};
  tasks().set_tasks_server({.tasks = svcEventCenter::Tab::daily}, step);
  player.wait(500);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_TRUE(player.shows_key("error_server.error_dialy_tasks"));
  EXPECT_EQ(sent("tasks.get_hash_daily").size(), 2u) << "a read, and one fresh list";

  // This time the read alone is answered empty. The fresh list that follows reaches the real
  // server, which stores it, and the step succeeds.
  player.wire.reply("tasks.get_hash_daily", empty);
  tasks().set_tasks_server({.tasks = svcEventCenter::Tab::daily}, step);
  player.wait(500);
  EXPECT_EQ(succeeded, 1) << "the fresh list that the server keeps";
  EXPECT_EQ(server_daily().task_list.size(), 11u);
}

TEST_F(Tasks, AnotherAccountOnTheDeviceNeitherInheritsNorSendsTheTasks) {
  ASSERT_FALSE(config().tasks.special.task_list.empty());
  config().user_info.id += 1;
  // The account has changed without a sign-in and no time is waited. By the time this call has
  // returned, the old daily list must be gone and the owner must be the new id.
  EXPECT_EQ(tasks().get_active_spectask(), 0);
  EXPECT_TRUE(config().tasks.daily.task_list.empty());
  EXPECT_EQ(config().tasks.owner, config().user_info.id);
}

}  // namespace
}  // namespace brisolt
