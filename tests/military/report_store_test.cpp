/*
 * Checks how reports are judged and filed on the shelves of a BattleList. Raw JSON goes through
 * norm_battle, and the record that comes out is then either only judged by shelf_of_fetched or
 * filed by store_fetched. Every test builds its own list, so the order of calls matters only
 * within a test, where later calls meet what earlier ones stored.
 */
#include "military/reports/rules/report_store.h"

#include <gtest/gtest.h>

#include "military/reports/rules/norm_battle.h"

namespace brisolt {
namespace {

// value() is taken without a check, so a message passed here must be one that norm_battle accepts.
BattleReport report(std::string_view message) { return norm_battle(Json::parse(message), 1000).value().report; }

// Starts from a normalised typeaction 3 message and overwrites only the id, time and names, so two
// battles built here differ in nothing else.
BattleReport player_battle(Id id, Seconds time, std::string nik = "Ann", std::string nik_b = "Bob") {
  BattleReport battle = report(R"({"result": {"typeaction": 3}})");
  battle.id = id;
  battle.time = time;
  battle.result.nik = std::move(nik);
  battle.result.nik_b = std::move(nik_b);
  return battle;
}

// Missing resources and resources that are all zero both count as no yield. One positive amount is
// enough, even beside a zero.
TEST(ReportStore, AMineIsEmptyOnlyWhenNothingWasFound) {
  EXPECT_FALSE(mine_has_yield(report(R"({"result": {"typeaction": 5}})").result));
  EXPECT_FALSE(mine_has_yield(report(R"({"result": {"typeaction": 5, "resources": {"wood": 0}}})").result));
  EXPECT_TRUE(mine_has_yield(report(R"({"result": {"typeaction": 5, "resources": {"food": 0, "wood": 3}}})").result));
}

// The id plays no part here: id 2 still matches stored id 1. Times 99 and 101 lie one second from
// 100 and count as the same battle, while 102 is new. At an equal time the names decide, and their
// order matters, so Bob against Ann is not Ann against Bob.
TEST(ReportStore, ABattleIsStoredOnceButTheSameMomentMayHoldOtherBattles) {
  BattleList list;
  list.battles.push_back(player_battle(1, 100));
  const struct {
    BattleReport fetched;
    Shelf shelf;
  } cases[] = {
      {player_battle(2, 101), Shelf::none},
      {player_battle(2, 99), Shelf::none},
      {player_battle(2, 102), Shelf::battles},
      {player_battle(2, 100, "Ann", "Cid"), Shelf::battles},
      {player_battle(2, 100, "Bob", "Ann"), Shelf::battles},
  };
  for (const auto& [fetched, shelf] : cases) {
    EXPECT_EQ(shelf_of_fetched(list, fetched), shelf) << *fetched.result.nik << " " << fetched.time;
  }
}

// The reverse of the rule for player battles: an equal id makes a duplicate although date and
// content differ, and a new id is a new notice even at the same date.
TEST(ReportStore, NoticesAreKnownByTheirIds) {
  BattleList list;
  list.battles.push_back(report(R"({"type": 15, "id": 4, "date": 5000, "content": "{\"typeaction\": 15}"})"));
  EXPECT_EQ(shelf_of_fetched(list, report(R"({"type": 15, "id": 4, "date": 9000, "content": "{}"})")), Shelf::none);
  EXPECT_EQ(shelf_of_fetched(list, report(R"({"type": 15, "id": 5, "date": 5000, "content": "{}"})")), Shelf::battles);
}

TEST(ReportStore, FetchedFightsAndMinesGoToTheActivityOnce) {
  BattleList list;
  EXPECT_EQ(store_fetched(list, report(R"({"id": 8, "result": {"typeaction": 1}})")), Shelf::activity);
  EXPECT_EQ(store_fetched(list, report(R"({"id": 9, "result": {"typeaction": 5, "resources": {"wood": 2}}})")),
            Shelf::activity);
  EXPECT_EQ(store_fetched(list, report(R"({"id": 8, "result": {"typeaction": 1}})")), Shelf::none);
  EXPECT_EQ(store_fetched(list, report(R"({"id": 3, "winner": 1, "result": {"typeaction": 8}})")), Shelf::activity);
  // Unlike the fight with id 8, a typeaction 8 report is filed again under the same id, so five
  // calls leave four entries.
  EXPECT_EQ(store_fetched(list, report(R"({"id": 3, "winner": 1, "result": {"typeaction": 8}})")), Shelf::activity);

  ASSERT_EQ(list.activity.size(), 4);
  EXPECT_TRUE(list.battles.empty());
  EXPECT_EQ(count_unread(list.activity), 4);
  // The entries lie in filing order, ids 8, 9, 3, 3, so index 2 is the first report that was sent
  // with a winner. One sent without a winner keeps none.
  EXPECT_EQ(list.activity[2].winner, stored_side);
  EXPECT_EQ(list.activity[0].winner, std::nullopt);
}

TEST(ReportStore, AFullShelfLetsItsOldestGo) {
  BattleList list;
  // Filling by push_back goes round store_fetched and brings the shelf exactly to its limit. The
  // next filing must then drop the front entry, id 1, which makes id 2 the first.
  for (Id id = 1; id <= static_cast<Id>(most_kept_reports); ++id) list.battles.push_back(player_battle(id, id * 10));
  EXPECT_EQ(store_fetched(list, player_battle(500, 5000)), Shelf::battles);
  ASSERT_EQ(list.battles.size(), most_kept_reports);
  EXPECT_EQ(list.battles.front().id, 2);
  EXPECT_EQ(list.battles.back().id, 500);
  EXPECT_TRUE(list.battles.back().not_read);
}

// Typeaction 1 is a misfiled fight, 2 a player battle and 20 neither, so a false answer from one
// predicate does not imply the other.
TEST(ReportStore, TellsTheKindsOfResultApart) {
  const BattleResult fight = report(R"({"result": {"typeaction": 1}})").result;
  const BattleResult battle = report(R"({"result": {"typeaction": 2}})").result;
  const BattleResult raid = report(R"({"result": {"typeaction": 20, "kind": 4, "skin": {"7": 2}}})").result;
  EXPECT_TRUE(is_misfiled_fight(fight));
  EXPECT_FALSE(is_player_battle(fight));
  EXPECT_TRUE(is_player_battle(battle));
  EXPECT_FALSE(is_misfiled_fight(battle));
  EXPECT_FALSE(is_player_battle(raid));
  EXPECT_FALSE(is_misfiled_fight(raid));
  // The message names nobody, yet the attacker still answers to "no nik 1".
  EXPECT_TRUE(is_attacker(battle, "no nik 1"));
}

}  // namespace
}  // namespace brisolt
