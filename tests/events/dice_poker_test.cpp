/*
 * Pins the rules of a game with five dice, as functions that depend only on their arguments: the
 * text form of a choice of dice, bets and results, the ranking of hands, the keeper's choice and
 * the reading of a saved session. Choices refer to dice by position, so a hand must keep its order
 * there, while its score does not depend on it.
 */
#include <gmock/gmock.h>

#include "events/rules/dice_poker.h"

namespace brisolt::poker {
namespace {

TEST(DicePoker, TheTransferListNamesPositionsFromZeroAndReadsBackStrictly) {
  EXPECT_EQ(transfer_list({5}), "4");
  EXPECT_EQ(transfer_list({1, 3, 5}), "0,2,4");
  EXPECT_EQ(transfer_list({1, 2, 3, 4, 5}), "0,1,2,3,4");
  EXPECT_EQ(transfer_list({}), "");
  EXPECT_EQ(read_transfer_list("0,2,4"), (std::set<int>{1, 3, 5}));
  EXPECT_EQ(read_transfer_list(""), std::set<int>{});
  // Each string breaks a rule: a position past 4, a repeat, a stray comma, a letter, a leading
  // zero or a sign. One fault rejects the whole list.
  for (const char* bad : {"5", "0,0", "1,", ",1", "a", "01", "-1", "0,,1"}) {
    EXPECT_FALSE(read_transfer_list(bad)) << bad;
  }
}

TEST(DicePoker, ResultsBetsAndTheCountUp) {
  EXPECT_EQ(result_of(150, 140), Result::win);
  EXPECT_EQ(result_of(140, 150), Result::loss);
  EXPECT_EQ(result_of(150, 150), Result::draw);
  EXPECT_EQ(check_bet(0, 5000), BetCheck::unset);
  EXPECT_EQ(check_bet(5000, 5000), BetCheck::send);
  EXPECT_EQ(check_bet(5001, 5000), BetCheck::too_much);
  // The step depends on the counter: 50 at 5000, but 100 at 5001 and 180 at 15000.
  EXPECT_EQ(count_up(1000), 1050);
  EXPECT_EQ(count_up(5000), 5050);
  EXPECT_EQ(count_up(5001), 5101);
  EXPECT_EQ(count_up(15000), 15180);
  int steps = 0;
  for (std::int64_t counter = 1000; counter < 2000; counter = count_up(counter)) ++steps;
  EXPECT_EQ(steps, 20);
}

TEST(DicePoker, EveryCombinationOutscoresTheOnesBelowIt) {
  struct Case {
    Hand hand;
    int combination;
  };
  // The weakest and the strongest hand of each combination.
  const Case cases[] = {
      {{1, 2, 3, 4, 6}, 0}, {{6, 5, 4, 3, 1}, 0}, {{1, 1, 2, 3, 4}, 1}, {{6, 6, 5, 4, 3}, 1}, {{1, 1, 2, 2, 3}, 2},
      {{6, 6, 5, 5, 4}, 2}, {{1, 1, 1, 2, 3}, 3}, {{6, 6, 6, 5, 4}, 3}, {{5, 3, 1, 2, 4}, 4}, {{2, 3, 4, 5, 6}, 5},
      {{1, 1, 1, 2, 2}, 6}, {{6, 6, 6, 5, 5}, 6}, {{1, 1, 1, 1, 2}, 7}, {{6, 6, 6, 6, 5}, 7}, {{1, 1, 1, 1, 1}, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(combination_of(c.hand), c.combination);
  // The cases stand from the weakest to the strongest.
  for (std::size_t i = 0; i + 1 < std::size(cases); ++i) EXPECT_LT(score(cases[i].hand), score(cases[i + 1].hand)) << i;
  EXPECT_LT(score({6, 6, 6, 6, 6}), 900);
  EXPECT_EQ(score({2, 4, 2, 4, 6}), score({4, 2, 6, 4, 2}));
}

TEST(DicePoker, TheKeeperKeepsItsCombination) {
  // A 1 marks a die outside the combination, so the pair of threes stays. With no combination, as
  // in the last case, only the highest die stays.
  EXPECT_EQ(keeper_choice({3, 3, 1, 5, 6}), (Hand{0, 0, 1, 1, 1}));
  EXPECT_EQ(keeper_choice({1, 2, 3, 4, 5}), (Hand{}));
  EXPECT_EQ(keeper_choice({6, 6, 6, 2, 2}), (Hand{}));
  EXPECT_EQ(keeper_choice({1, 2, 3, 4, 6}), (Hand{1, 1, 1, 1, 0}));
}

TEST(DicePoker, ASessionIsReadWithMissingFieldsAsNothing) {
  const Session session = read_session(Json::parse(
      R"({"bet": 2000, "turns": 3, "user": [1, 2, 3, 4, 5], "pts_user": 415, "npc": [6, 6], "stage": 1, "double": 1})"));
  EXPECT_EQ(session.bet, 2000);
  EXPECT_EQ(session.turns, 3);
  EXPECT_EQ(session.user, (Hand{1, 2, 3, 4, 5}));
  EXPECT_EQ(session.npc, (Hand{6, 6, 0, 0, 0}));
  EXPECT_TRUE(session.waiting());
  EXPECT_TRUE(session.doubled);
  EXPECT_FALSE(read_session(Json()).waiting());
  // Numbers too large for a die become 0 in their own place, so the 3 stays third.
  EXPECT_EQ(read_session(Json::parse(R"({"user": [9e15, -9e15, 3]})")).user, (Hand{0, 0, 3, 0, 0}));
}

}  // namespace
}  // namespace brisolt::poker
