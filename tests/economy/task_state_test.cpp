/*
 * Pins down how daily and special task states are encoded, filled, advanced and closed, and which
 * tasks a player's existing town already proves. A state travels as base64 text around JSON, and
 * decoding checks it against the task definitions before any rule sees it. The rules then change
 * the state in place and report by their return value whether anything happened. Special tasks
 * form a chain ordered by priority, and move from `task_list` to `task_cmpt` once their reward is
 * taken. The retroactivity checks work without a task state, from the config and the reference
 * alone.
 */
#include "economy/rewards/rules/task_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/helpers/base64.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "economy/rewards/rules/retroactivity.h"

namespace brisolt {
namespace {

// Each task gets a step of 3, so in the tests below a special task is finished when its `p`
// reaches 3.
TaskDefinitions chain(std::vector<std::pair<std::string, int>> ids_and_priories) {
  TaskDefinitions defs;
  for (auto& [id, priory] : ids_and_priories) defs.special[id] = {.id = id, .step = 3, .priory = priory};
  return defs;
}

TEST(TaskCodec, AStateComesBackWholeWithItsChestsKeyedByNumber) {
  DailyTasks daily = generate_daily_tasks(TASKS());
  daily.task_list[2].progress.cur = 7;
  daily.gift_list[8] = true;
  daily.counter = 2;
  std::string hash = encode(daily);
  // A '+' in a query string is read as a space and padding is often dropped, so decoding has to
  // restore both forms before it reads the base64.
  std::ranges::replace(hash, '+', ' ');
  std::erase(hash, '=');
  const auto back = decode_daily(hash);
  ASSERT_TRUE(back);
  EXPECT_EQ(to_json(*back), to_json(daily));
  EXPECT_TRUE(back->gift_list.of(8));
  EXPECT_FALSE(back->gift_list.of(6));
  // Good base64 around JSON is not enough: an array is refused where an object is expected.
  EXPECT_FALSE(decode_daily(b64("[1,2]")));
  EXPECT_FALSE(decode_daily("@@@"));
}

TEST(TaskCodec, ASpecialStateLosesUnknownTasksAndSortsOutTheRewardedOnes) {
  const auto defs = chain({{"a", 1}, {"b", 2}, {"c", 3}});
  // Tasks come in two spellings, the short `p` and `r` and the long `progress` and `rewarded`.
  // Decoding accepts both and yields the short one, so "b" with cur 2 of 3 becomes p 2 and loses
  // its `extra`.
  const std::string sent = R"({"task_list":[{"id":"a","p":3,"r":true},{"id":"gone","p":1,"r":false},
      {"id":"b","progress":{"cur":2,"total":3},"rewarded":false,"extra":1}],"task_cmpt":[{"id":"old","p":3,"r":true}]})";
  std::vector<std::string> dropped;
  const auto state = decode_special(b64(sent), defs, &dropped);
  ASSERT_TRUE(state);
  // "a" was sent in `task_list` but is already rewarded, so it has to end up in `task_cmpt`.
  EXPECT_EQ(to_json(*state), R"({"task_cmpt":[{"id":"a","p":3,"r":true}],"task_list":[{"id":"b","p":2,"r":false}]})");
  // Ids without a definition are reported from both lists, "gone" from the open tasks and "old"
  // from the completed ones.
  EXPECT_EQ(dropped, (std::vector<std::string>{"gone", "old"}));
}

TEST(DailyState, AFreshDayHasEveryTaskButTheTeleportAtNothing) {
  const DailyTasks day = generate_daily_tasks(TASKS());
  EXPECT_EQ(day.task_list.size(), TASKS().daily.size() - 1);
  EXPECT_EQ(std::ranges::count(day.task_list, "use_teleport_1", &DailyTask::id), 0);
  for (const DailyTask& task : day.task_list) {
    EXPECT_EQ(task.progress.cur, 0);
    // The total is taken from the definition's step when the day is generated.
    EXPECT_EQ(task.progress.total, TASKS().daily.at(task.id).step);
  }
  EXPECT_EQ(day.gift_list, (Table<int, bool>{{6, false}, {8, false}, {10, false}}));
  EXPECT_EQ(day.counter, 0);
}

TEST(DailyState, ProgressIsCappedAndOnlyPositiveAmountsOfOpenTasksCount) {
  DailyTasks day{.task_list = {{.id = "a", .progress = {0, 5}}, {.id = "b", .progress = {5, 5}}}};
  EXPECT_TRUE(update_daily_tasks(day, "a", 3));
  // 3 + 30 would be 33, but the total of 5 is the ceiling. The call still returns true because
  // progress moved from 3 to 5.
  EXPECT_TRUE(update_daily_tasks(day, "a", 30));
  EXPECT_EQ(day.task_list[0].progress.cur, 5);
  EXPECT_FALSE(update_daily_tasks(day, "a", 1));
  EXPECT_FALSE(update_daily_tasks(day, "b", 1));
  EXPECT_FALSE(update_daily_tasks(day, "nowhere", 1));
  // Opens the task again, so that the next two refusals are due to the amounts and not to a full
  // task.
  day.task_list[0].progress.cur = 1;
  EXPECT_FALSE(update_daily_tasks(day, "a", 0));
  EXPECT_FALSE(update_daily_tasks(day, "a", -4));
  EXPECT_EQ(day.task_list[0].progress.cur, 1);
  // "b" stands at 5 of 5 and counts, "a" at 1 of 5 does not.
  EXPECT_EQ(finished_daily(day), 1);
}

TEST(SpecialState, UpdatesAnnounceAnExactLandingAndNeverSetAFinishedTaskBack) {
  const auto defs = chain({{"a", 1}, {"b", 2}});
  SpecialTasks state{.task_list = {{.id = "a", .p = 1}, {.id = "b", .p = 3}}};
  // "b" is finished with its reward still to be taken; going back by 3 would lose that, so nothing
  // changes.
  EXPECT_FALSE(update_special_tasks(state, defs, "b", -3, false).changed);
  EXPECT_EQ(state.task_list[1].p, 3);

  const SpecialUpdate back = update_special_tasks(state, defs, "a", -1, false);
  EXPECT_TRUE(back.changed);
  EXPECT_EQ(state.task_list[0].p, 0);

  // 0 + 3 lands exactly on the step, and that arrival is what `completed` announces. A further
  // amount at the step must not announce it again.
  EXPECT_TRUE(update_special_tasks(state, defs, "a", 3, false).completed);
  EXPECT_FALSE(update_special_tasks(state, defs, "a", 1, false).completed);  // Already there.
  EXPECT_EQ(state.task_list[0].p, 3);

  EXPECT_EQ(get_active_spectask(state, defs), 2);
  EXPECT_EQ(get_no_reward_spectask(state, defs), 2);
  // Taking the reward adds no progress: the amount is 0 and the flag moves the task to
  // `task_cmpt`. That counts as a change but not as a completion.
  const SpecialUpdate taken = update_special_tasks(state, defs, "a", 0, true);
  EXPECT_TRUE(taken.changed);
  EXPECT_FALSE(taken.completed);
  ASSERT_EQ(state.task_cmpt.size(), 1u);
  EXPECT_EQ(state.task_cmpt[0].id, "a");
  EXPECT_TRUE(state.task_cmpt[0].r);
  EXPECT_EQ(get_active_spectask(state, defs), 1);
  EXPECT_FALSE(update_special_tasks(state, defs, "a", 1, false).changed);  // No unrewarded "a" is held.
}

TEST(SpecialState, TheNextTaskFollowsTheHighestPriorityHeld) {
  const auto defs = chain({{"first", 1}, {"second", 2}, {"third", 3}, {"late", 7}, {"outside", 1000}});
  EXPECT_EQ(get_id_next_task({}, defs), "first");
  // With nothing held the chain has to begin at priority 1, so a chain that starts at 2 offers an
  // empty id.
  EXPECT_EQ(get_id_next_task({}, chain({{"x", 2}})), "");
  EXPECT_EQ(get_id_next_task({.task_list = {{.id = "first"}}}, defs), "second");
  // The highest held priority is 3 and no task has 4, so the next one up, 7, follows across the
  // gap.
  EXPECT_EQ(get_id_next_task({.task_list = {{.id = "third"}}, .task_cmpt = {{.id = "first", .r = true}}}, defs),
            "late");
  EXPECT_EQ(get_id_next_task({.task_list = {{.id = "late"}}}, defs), "outside");
  // Nothing lies above 7, and `no_tasks` tells this end of the chain apart from the empty id
  // above.
  EXPECT_EQ(get_id_next_task({.task_list = {{.id = "late"}}}, chain({{"late", 7}, {"first", 1}})), no_tasks);

  SpecialTasks held;
  EXPECT_TRUE(give_special_tasks(held, defs, "first"));
  EXPECT_FALSE(give_special_tasks(held, defs, "unknown"));
  EXPECT_EQ(held.task_list.size(), 1u);
}

TEST(Retroactivity, TheTownTheAllianceAndTheJewelleryProveTasks) {
  Config config;
  Reference reference;
  const auto build = [&](Id id, std::string name, int level) {
    config.buildings[id] = {.id = id, .name = std::move(name), .level = level};
  };
  build(1, "food_farm", 1);
  build(2, "castle", 4);
  // A single farm proves nothing; the task counts as done once a second one stands.
  EXPECT_FALSE(is_already_done("build_food_farm", config, reference));
  build(3, "food_farm", 1);
  EXPECT_TRUE(is_already_done("build_food_farm", config, reference));
  // A castle at level 4 proves its own level and those below it, so 3 and 4 pass and 5 does not.
  EXPECT_TRUE(is_already_done("upgrade_castle_3", config, reference));
  EXPECT_TRUE(is_already_done("upgrade_castle_4", config, reference));
  EXPECT_FALSE(is_already_done("upgrade_castle_5", config, reference));
  EXPECT_FALSE(is_already_done("build_hospital", config, reference));
  // A level that is not a number proves nothing, and neither does a kind of task that the town
  // cannot show.
  EXPECT_FALSE(is_already_done("upgrade_castle_x", config, reference));
  EXPECT_FALSE(is_already_done("kill_npc_1", config, reference));

  EXPECT_FALSE(is_already_done("join_alliance", config, reference));
  config.user_info.profile.alliance = 12;
  EXPECT_TRUE(is_already_done("join_alliance", config, reference));

  EXPECT_FALSE(is_already_done("craft_ring_1", config, reference));
  reference.things[50] = {.id = 50, .name = "equip_6_4_3"};
  reference.things[51] = {.id = 51, .name = "equip_3_4_1"};
  config.things.list[50] = 1;
  // Owning jewellery is not enough, it has to be the kind the task names: thing 50 leaves the ring
  // unproved and thing 51 proves it.
  EXPECT_FALSE(is_already_done("craft_ring_1", config, reference));
  config.things.list[51] = 1;
  EXPECT_TRUE(is_already_done("craft_ring_1", config, reference));
  EXPECT_FALSE(is_already_done("craft_crown_1", config, reference));
  // A filled slot is proof by itself, even though 77 has no entry in the reference. A slot holding
  // 0 counts as empty.
  config.things.slots[1] = 77;
  EXPECT_TRUE(is_already_done("craft_crown_1", config, reference));
  config.things.slots[2] = 0;
  EXPECT_FALSE(is_already_done("craft_amulet_1", config, reference));
}

}  // namespace
}  // namespace brisolt
