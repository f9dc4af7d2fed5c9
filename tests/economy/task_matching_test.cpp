/*
 * Checks which tasks a reported game event advances, and by how much. The matchers take an event,
 * the player's task state and the definitions, and return pairs of task id and amount without
 * touching the state. The first tests use small definitions made by the helpers below, so that one
 * rule shows at a time. The last two run against the game's own table from `TASKS()`, where a
 * mismatch between its wording and the events would show.
 */
#include "economy/rewards/rules/task_matching.h"

#include <gtest/gtest.h>

namespace brisolt {
namespace {

// Definitions are stored by id, so a repeated id would replace the earlier one. The special ones
// are also numbered 1, 2, 3 in the order given.
TaskDefinitions defs_of(std::vector<TaskDefinition> daily, std::vector<TaskDefinition> special) {
  TaskDefinitions defs;
  for (TaskDefinition& def : daily) defs.daily[def.id] = def;
  int priory = 0;
  for (TaskDefinition& def : special) {
    def.priory = ++priory;
    defs.special[def.id] = def;
  }
  return defs;
}

SpecialTasks holding(std::vector<SpecialTask> tasks) { return {.task_list = std::move(tasks)}; }

// Gives a state that holds all daily tasks of `defs` at the same progress. With `cur` at or above
// a task's step that task counts as finished.
DailyTasks daily_of(const TaskDefinitions& defs, Amount cur = 0) {
  DailyTasks state;
  for (const auto& [id, def] : defs.daily) state.task_list.push_back({.id = id, .progress = {cur, def.step}});
  return state;
}

TEST(TaskValues, AbsentEqualsAbsentAndANumberNeverItsDigits) {
  // A value never set and one made from an empty optional are the same; an empty text is a value
  // and differs from both.
  EXPECT_EQ(TaskValue(), TaskValue(std::optional<int>()));
  EXPECT_NE(TaskValue(2), TaskValue("2"));
  EXPECT_NE(TaskValue(), TaskValue(""));
  // Equality keeps numbers and texts apart, so a rule that should accept "2" for 2 must ask for
  // the number. The whole text has to be numeric: "2a" gives none.
  EXPECT_EQ(TaskValue("2").as_number(), 2);
  EXPECT_EQ(TaskValue("2a").as_number(), std::nullopt);
  EXPECT_TRUE(TaskValue("all").is_any());
}

TEST(SpecialMatching, AmountsAreCappedAtWhatIsMissingAndFinishedTasksAreLeftAlone) {
  const auto defs =
      defs_of({}, {{.id = "mine", .action = "map", .result = "collect_mine", .step = 100, .target = "wood"},
                   {.id = "march", .action = "move_units", .step = 250, .unit = "all", .to = "army"}});
  const TaskEvent loot{.action = "map", .result = "collect_mine", .target = "wood", .count = 150};
  // 30 of 100 are done, so 70 of the 150 collected count. At 100 of 100 the task gives no advance
  // at all, not one of 0.
  EXPECT_EQ(match_special(loot, holding({{.id = "mine", .p = 30}}), defs), (std::vector<TaskAdvance>{{"mine", 70}}));
  EXPECT_TRUE(match_special(loot, holding({{.id = "mine", .p = 100}}), defs).empty());

  // An event without a count advances the task by 1.
  const TaskEvent search{.action = "map", .result = "collect_mine", .target = "wood"};
  EXPECT_EQ(match_special(search, holding({{.id = "mine"}}), defs), (std::vector<TaskAdvance>{{"mine", 1}}));

  // A move has no result, and the rule does not ask for one.
  const TaskEvent moved{.action = "move_units", .unit = 7, .count = 40, .to = "army"};
  // The rule's unit "all" accepts unit 7, and the 40 moved fit within the 250 missing. The next
  // event differs in its destination alone and matches nothing.
  EXPECT_EQ(match_special(moved, holding({{.id = "march"}}), defs), (std::vector<TaskAdvance>{{"march", 40}}));
  EXPECT_TRUE(
      match_special({.action = "move_units", .unit = 7, .count = 40, .to = "parade"}, holding({{.id = "march"}}), defs)
          .empty());
}

TEST(SpecialMatching, BuildingStartsCountFromTheLevelOnAndNewBuildingsOnlyWithoutOne) {
  const auto defs =
      defs_of({}, {{.id = "up2", .action = "build", .result = "start_upgrade", .target = "foundry", .level = 2},
                   {.id = "up3", .action = "build", .result = "start_upgrade", .target = "foundry", .level = 3},
                   {.id = "up4", .action = "build", .result = "start_upgrade", .target = "foundry", .level = 4},
                   {.id = "any", .action = "build", .result = "start_build", .target = "all"},
                   {.id = "lv", .action = "build", .result = "start_build", .target = "all", .level = 2}});
  const auto held = holding({{.id = "up2"}, {.id = "up3"}, {.id = "up4"}, {.id = "any"}, {.id = "lv"}});
  const TaskEvent upgrade{.action = "build", .result = "start_upgrade", .target = "foundry", .level = 3};
  // The rule's level is a minimum for upgrades: level 3 serves the rules for 2 and 3 but not the
  // one for 4.
  EXPECT_EQ(match_special(upgrade, held, defs), (std::vector<TaskAdvance>{{"up2", 1}, {"up3", 1}}));
  const TaskEvent built{.action = "build", .result = "start_build", .target = "foundry"};
  // The event carries no level, so the rule "lv", which asks for one, is left out although its
  // target accepts any building.
  EXPECT_EQ(match_special(built, held, defs), (std::vector<TaskAdvance>{{"any", 1}}));
}

TEST(SpecialMatching, BattlesByKindListAndLevelWithHigherOpponents) {
  // The last two rules differ in id and level number alone. "any_kind" wants exactly level 1,
  // while the "_higher" one takes its 3 as a minimum, which is why level 5 meets the latter and
  // not the former.
  const auto defs = defs_of(
      {}, {{.id = "kinds", .action = "battle", .result = "victory", .step = 5, .kinds = {1, 2, 3}, .level = "all"},
           {.id = "any_kind", .action = "battle", .result = "victory", .step = 5, .kind = "all", .level = 1},
           {.id = "kill_3_higher", .action = "battle", .result = "victory", .step = 5, .kind = "all", .level = 3}});
  const auto held = holding({{.id = "kinds"}, {.id = "any_kind"}, {.id = "kill_3_higher"}});
  const struct {
    TaskValue kind, level;
    std::vector<TaskAdvance> expected;
  } cases[] = {
      {2, 1, {{"kinds", 1}, {"any_kind", 1}}},
      {4, 1, {{"any_kind", 1}}},
      {"2", 5, {{"kinds", 1}, {"kill_3_higher", 1}}},  // The list reads the kind as a number.
      {4, 3, {{"kill_3_higher", 1}}},
      {4, 2, {}},
      {4, {}, {}},
  };
  for (const auto& c : cases) {
    // Kind 4 at level 2 meets none of the three: it is outside the list, not level 1 and below 3.
    // An event without a level fails even the rule whose level is "all", as its kind is outside
    // the list too.
    const TaskEvent won{.action = "battle", .result = "victory", .kind = c.kind, .level = c.level};
    EXPECT_EQ(match_special(won, held, defs), c.expected);
  }
  // The action has to match as a whole; "battle" at the start of a longer name is not enough.
  EXPECT_TRUE(
      match_special({.action = "battle_at_city", .result = "victory", .kind = 2, .level = 1}, held, defs).empty());
}

TEST(SpecialMatching, ALostGameBreaksAStreakButNotAFinishedOne) {
  // Both rules have the same fields and differ by id, so it is the id that marks the first as a
  // streak.
  const auto defs = defs_of({}, {{.id = "win_3_in_row", .action = "game", .result = "win", .step = 3, .type = "poker"},
                                 {.id = "win_1", .action = "game", .result = "win", .step = 3, .type = "poker"}});
  const TaskEvent lost{.action = "game", .result = "loose", .target = "all", .type = "poker", .count = 1};
  // The loss gives back the whole progress, -2 from 2, so the streak starts again at 0; the plain
  // win task keeps its 2.
  EXPECT_EQ(match_special(lost, holding({{.id = "win_3_in_row", .p = 2}, {.id = "win_1", .p = 2}}), defs),
            (std::vector<TaskAdvance>{{"win_3_in_row", -2}}));
  // 3 of 3 is finished, and a later loss no longer takes anything from it.
  EXPECT_TRUE(match_special(lost, holding({{.id = "win_3_in_row", .p = 3}}), defs).empty());
  const TaskEvent won{.action = "game", .result = "win", .target = "all", .type = "poker", .count = 1};
  EXPECT_EQ(match_special(won, holding({{.id = "win_3_in_row", .p = 2}}), defs),
            (std::vector<TaskAdvance>{{"win_3_in_row", 1}}));
}

TEST(SpecialMatching, StrictFieldsDoNotTakeAllAsAWildcardAndVipCountsFromItsLevel) {
  const auto defs = defs_of({}, {{.id = "market", .action = "market", .result = "buy", .step = 500, .resource = "all"},
                                 {.id = "vip_2", .action = "vip", .result = "level", .target = 2},
                                 {.id = "potion", .action = "shop", .result = "buy", .step = 2, .target = 2}});
  const auto held = holding({{.id = "market"}, {.id = "vip_2"}, {.id = "potion"}});
  // Here the rule's "all" is a plain word: wood does not meet it, and an event that itself says
  // "all" does.
  EXPECT_TRUE(match_special({.action = "market", .result = "buy", .resource = "wood", .count = 9}, held, defs).empty());
  EXPECT_EQ(match_special({.action = "market", .result = "buy", .resource = "all", .count = 9}, held, defs),
            (std::vector<TaskAdvance>{{"market", 9}}));
  // The vip target is a minimum, so reaching level 3 also serves the task for level 2, with an
  // advance of 1 and not of the level.
  EXPECT_EQ(match_special({.action = "vip", .result = "level", .target = 3}, held, defs),
            (std::vector<TaskAdvance>{{"vip_2", 1}}));
  EXPECT_TRUE(match_special({.action = "vip", .result = "level", .target = 1}, held, defs).empty());
  EXPECT_EQ(match_special({.action = "shop", .result = "buy", .target = 2}, held, defs),
            (std::vector<TaskAdvance>{{"potion", 1}}));
  // The shop target is compared strictly, so the text "2" does not stand for the number 2.
  EXPECT_TRUE(match_special({.action = "shop", .result = "buy", .target = "2"}, held, defs).empty());
}

TEST(DailyMatching, EachRuleCountsItsOwnAmount) {
  const auto& defs = TASKS();
  const DailyTasks fresh = daily_of(defs);
  // The expected amounts show which field a rule counts: the market task takes the 900 gold and
  // not the 50 goods, collecting and hiring take the count, and a victory or an upgrade counts 1.
  // An empty list means the event must advance nothing.
  const struct {
    TaskEvent event;
    std::vector<TaskAdvance> expected;
  } cases[] = {
      {{.action = "market", .result = "buy", .resource = "wood", .count = 50, .gold = 900},
       {{"buy_market_goods_20", 900}}},
      {{.action = "build", .result = "collect", .target = "guild_of_miners", .resource = "wood", .count = 120},
       {{"collect_guild_tree_1000", 120}}},
      // The town reports losses as negative collections: they count for nothing.
      {{.action = "build", .result = "collect", .target = "guild_of_miners", .resource = "wood", .count = -40}, {}},
      {{.action = "build", .result = "start_upgrade", .target = "castle", .level = 4}, {{"upgrade_build_2", 1}}},
      {{.action = "build", .result = "hire_soldiers", .target = "barracks", .unit = 3, .count = 25},
       {{"hire_soldiers_400", 25}}},
      {{.action = "battle", .result = "victory", .kind = 1, .level = 3}, {{"kill_mobs_12", 1}}},
      {{.action = "chat", .result = "send_msg", .room = "alliance", .text = "hi"}, {{"write_chat_alliance_1", 1}}},
      {{.action = "chat", .result = "send_msg", .room = "main", .text = "hi"}, {}},
      {{.action = "map", .result = "collect_mine", .target = "ore_1", .count = 60}, {{"collect_mines_iron_400", 60}}},
      {{.action = "map", .result = "search_mine", .target = "ore_1"}, {}},
      {{.action = "items", .result = "use", .target = "potion_teleport"}, {}},  // Never in the day's list.
      {{.action = "artefacts", .result = "use", .target = "art_power"}, {{"use_artefact_2", 1}}},
      {{.action = "alliance", .result = "donate", .target = "science"}, {{"donate_science_1", 1}}},
      {{.action = "jump", .from = "town", .to = "map"}, {}},
  };
  DailyTasks listed = fresh;
  // Matching goes by the tasks the player holds, not by the definitions. With this one taken out,
  // the teleport event above has nothing to advance.
  std::erase_if(listed.task_list, [](const DailyTask& task) { return task.id == "use_teleport_1"; });
  for (const auto& c : cases) EXPECT_EQ(match_daily(c.event, listed, defs), c.expected) << c.event.action;

  // The progress is set far beyond the step. The market event that gave 900 in the loop must now
  // give nothing.
  DailyTasks done = daily_of(defs, 1000000);
  EXPECT_TRUE(match_daily(cases[0].event, done, defs).empty());
}

TEST(ChainMatching, TheAuthoredChainCanBeMetByWhatTheGameReports) {
  const auto& defs = TASKS();
  // Each entry pairs a task id from the table with an event the game could report for it. Some go
  // beyond the number in the id: "vip_2" is met by level 3 and "kill_npc_2_higher" by level 6.
  const struct {
    const char* id;
    TaskEvent event;
  } cases[] = {
      {"build_hospital", {.action = "build", .result = "start_build", .target = "hospital"}},
      {"order_rough_metal", {.action = "production", .result = "start_production", .resource = "metal_1", .count = 5}},
      {"ruby_to_gold", {.action = "transaction", .result = "buy", .resource = "gold", .count = 5000}},
      {"move_parade_to_army", {.action = "move_units", .unit = 4, .count = 10, .to = "army"}},
      {"kill_npc_1", {.action = "battle", .result = "victory", .kind = 5, .level = 1}},
      {"buy_potion_heal_s", {.action = "shop", .result = "buy", .target = 2}},
      {"heal_wounded", {.action = "units", .result = "heal_wounded", .count = 3}},
      {"upgrade_foundry_2", {.action = "build", .result = "start_upgrade", .target = "foundry", .level = 2}},
      {"kill_npc_2_higher", {.action = "battle", .result = "victory", .kind = 5, .level = 6}},
      {"vip_2", {.action = "vip", .result = "level", .target = 3}},
      {"craft_ring_1", {.action = "craft", .result = "create", .target = "equip_6_4_3", .type = "ring"}},
      {"win_poker_3_in_row", {.action = "game", .result = "win", .target = "all", .type = "poker", .count = 1}},
  };
  for (const auto& c : cases) {
    // One task is held at a time, so a match can come from that task alone.
    const auto advances = match_special(c.event, holding({{.id = c.id}}), defs);
    // The size must be asserted, not just expected, because the next check reads the first
    // element.
    ASSERT_EQ(advances.size(), 1u) << c.id;
    // The exact amount depends on the step in the table, so the test asks for no more than
    // progress forwards.
    EXPECT_GT(advances[0].amount, 0) << c.id;
  }
}

}  // namespace
}  // namespace brisolt
