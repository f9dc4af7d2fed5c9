/*
 * Checks how server events are sorted into running, upcoming and ended groups and then moved
 * between them as time passes, and how a tournament's details are read into rows for display.
 * Classifying sorts the groups once; later steps only move entries, so the order in a group also
 * depends on when each entry arrived.
 */
#include <gmock/gmock.h>

#include "events/rules/tournaments.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::Field;

// Reduces a group to its names, so that a test can compare membership and order at once.
std::vector<std::string> names(const std::vector<Tournament>& group) {
  std::vector<std::string> out;
  for (const Tournament& t : group) out.push_back(t.name);
  return out;
}

TEST(EventList, SortsRunningByEndAndUpcomingByStartKeepingTheServersOrderForTies) {
  const Json events = Json::parse(R"([
    {"name": "a", "start": 50, "end": 300},
    {"name": "b", "start": 100, "end": 200},
    {"name": "c", "start": 200, "end": 400},
    {"name": "d", "start": 200, "end": 900},
    {"name": "e", "start": 150, "end": 200},
    {"name": "f", "start": 0, "end": 9999, "active": false},
    {"name": "g", "start": 170},
    {"name": "h", "end": 150}
  ])");
  const EventGroups groups = classify_events(events, 100);
  // "b" starts at the very second, so it runs; "g" without an end has 0 for it.
  EXPECT_THAT(names(groups.active), ElementsAre("h", "b", "a"));
  // "c" and "d" both start at 200 and stay in the order they came in. "g" is upcoming even though
  // its end of 0 has passed, so the start decides first.
  EXPECT_THAT(names(groups.future), ElementsAre("e", "g", "c", "d"));
  // The flag outweighs the times: "f" would otherwise run until 9999.
  EXPECT_THAT(names(groups.ended), ElementsAre("f"));
  EXPECT_TRUE(classify_events(Json(), 100).active.empty());
}

TEST(EventList, EntriesMoveOnAtTheirTimesAppendedFromTheLastOne) {
  EventGroups groups = classify_events(Json::parse(R"([
    {"name": "x", "start": 110, "end": 500},
    {"name": "y", "start": 110, "end": 500},
    {"name": "z", "start": 105, "end": 108},
    {"name": "r", "start": 0, "end": 1000},
    {"name": "late", "start": 0, "end": 1}
  ])"),
                                       100);
  // Classifying does not look for a passed end: "late" ended at 1, yet is still listed as running
  // at 100.
  EXPECT_THAT(names(groups.active), ElementsAre("late", "r"));
  // The first step, at once: what has already ended goes.
  EXPECT_TRUE(advance_events(groups, 100));
  EXPECT_THAT(names(groups.ended), ElementsAre("late"));
  // The result tells whether anything moved; the next start is only at 105.
  EXPECT_FALSE(advance_events(groups, 104));
  // "z" starts and ends between two steps and goes straight through.
  EXPECT_TRUE(advance_events(groups, 109));
  EXPECT_THAT(names(groups.ended), ElementsAre("late", "z"));
  EXPECT_TRUE(advance_events(groups, 110));
  // "x" and "y" are due together and are taken from the back, so "y" comes first. Both end at 500,
  // before "r" at 1000, yet stand after it, as the group is not sorted again.
  EXPECT_THAT(names(groups.active), ElementsAre("r", "y", "x"));
  EXPECT_TRUE(groups.future.empty());
}

TEST(EventList, KnowsTheSeasonsAndTheStateByTimes) {
  EXPECT_EQ(season_of("helloween"), Season::helloween);
  EXPECT_EQ(season_of("liquid"), Season::liquid);
  EXPECT_FALSE(season_of("halloween"));
  // The start belongs to the running time and the end does not. The closed flag is set to show
  // that it has no say here.
  const Tournament t{.start = 100, .end = 200, .closed = true};
  EXPECT_EQ(state_by_times(t, 99), EventState::future);
  EXPECT_EQ(state_by_times(t, 100), EventState::active);
  EXPECT_EQ(state_by_times(t, 199), EventState::active);
  EXPECT_EQ(state_by_times(t, 200), EventState::ended);
}

TEST(TournamentInfo, SkipsTheFirstEntriesAndTheLevelsWithoutAPrize) {
  const TournamentInfo info = read_tournament_info(Json::parse(R"({
    "member": {"points": 7000, "reward": 2},
    "config": {"lvl_points": [0, 1000, 5000, 20000, 50000],
               "lvl_prize": [{}, {"gold": 10}, null, {"ruby": 5, "gold": 7}],
               "prize": [{}, {"ruby": 100}, {"gold": 50}]}
  })"));
  EXPECT_EQ(info.points, 7000);
  EXPECT_EQ(info.rewarded, 2);
  // Points and prizes pair up by index. Index 0 is skipped, index 2 has a null prize and index 4
  // has none, which leaves 1000 and 20000.
  EXPECT_THAT(info.levels, ElementsAre(Field(&RewardRow::points, 1000), Field(&RewardRow::points, 20000)));
  EXPECT_EQ(info.levels[1].prize.ruby, 5);
  EXPECT_EQ(info.levels[1].prize.gold, 7);
  ASSERT_EQ(info.prizes.size(), 2u);
  EXPECT_EQ(info.prizes[0].prize.ruby, 100);
  EXPECT_FALSE(info.prizes[0].prize.gold);
  // No list of winners differs from an empty one, which counts as present.
  EXPECT_FALSE(info.winners);
  EXPECT_FALSE(info.prizes[0].winner.named());
}

TEST(TournamentInfo, WinnersWithoutAFlagAreNobodyAndLongNamesAreSmaller) {
  const TournamentInfo info = read_tournament_info(Json::parse(R"({
    "member": {}, "config": {},
    "winners": [{"place": 1, "flag": "0108030E04", "alias": "OAK", "name": "Lord", "points": 99},
                {"place": 2, "flag": "0000000000", "alias": "", "name": "Nobody", "points": 5}]
  })"));
  ASSERT_TRUE(info.winners);
  ASSERT_EQ(info.winners->size(), 2u);
  EXPECT_TRUE((*info.winners)[0].winner.named());
  EXPECT_FALSE((*info.winners)[1].winner.named());
  // The row of an unnamed winner is kept, with its points, so the places after it do not shift.
  EXPECT_EQ((*info.winners)[1].points, 5);
  EXPECT_TRUE(info.levels.empty());
  EXPECT_TRUE(read_tournament_info(Json::parse(R"({"winners": []})")).winners);

  EXPECT_EQ(winner_text_share(std::string(24, 'a')), 0.4);
  EXPECT_EQ(winner_text_share(std::string(30, 'a')), 0.35);
  EXPECT_EQ(winner_text_share(std::string(35, 'a')), 0.3);
}

}  // namespace
}  // namespace brisolt
