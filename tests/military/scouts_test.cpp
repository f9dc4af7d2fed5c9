/*
 * Checks the rules around scouts: their timers, skills, counter-intelligence switch and texts,
 * then the reading of sortie reports and the figures kept about a castle. The tests call free
 * functions on parsed JSON or on records built in place. They share no state and can run in any
 * order.
 */
#include "military/reports/rules/scouts.h"

#include <gtest/gtest.h>

namespace brisolt {
namespace {

// Positive timers are seconds still to go and become moments by adding the second argument: 120
// read at 1000 gives 1120. Zero and -1 are not shifted, so they keep their meaning as special
// values.
TEST(Scouts, TurnsTheirTimersIntoMomentsOnce) {
  const ScoutParams params = convert(Json::parse(R"({"scouts": [{"id": 3, "timer": 120, "timer_ap": 0},
      {"id": 4, "timer": -1, "timer_ap": 30}, {"id": 5, "timer": "soon"}]})"),
                                     1000);
  ASSERT_EQ(params.scouts.size(), 3);
  EXPECT_EQ(params.scouts[0].timer, 1120);
  EXPECT_EQ(params.scouts[0].timer_ap, 0);
  EXPECT_EQ(params.scouts[1].timer, -1);
  EXPECT_EQ(params.scouts[1].timer_ap, 1030);
  // A timer that is text cannot be counted and ends as -1, the same value that scout 4 was sent
  // with.
  EXPECT_EQ(params.scouts[2].timer, -1);
  EXPECT_FALSE(params.fake_scout);

  EXPECT_TRUE(convert(Json::parse("{}"), 5).scouts.empty());
  EXPECT_TRUE(convert(Json(), 5).scouts.empty());
  // The key's presence alone sets the flag, so even 0 gives true. The message above had no such
  // key and gave false.
  EXPECT_TRUE(convert(Json::parse(R"({"fake_scout": 0})"), 5).fake_scout);
  EXPECT_TRUE(convert(Json::parse(R"({"fake_scout": null})"), 5).fake_scout) << "present, whatever it holds";
}

// The skill numbers form a ring from 1 to 8, so stepping past either end comes out at the other.
// The order table counts from zero, which makes entry 4 its fifth.
TEST(Scouts, GoRoundTheSkills) {
  EXPECT_EQ(previous_skill(1), 8);
  EXPECT_EQ(next_skill(8), 1);
  EXPECT_EQ(next_skill(4), 5);
  EXPECT_EQ(skills_order[4], 101);
}

// A fresh record can be switched on and state 6 switched off. State 3 disables the switch, and so
// does a null pointer, which callers may pass when there is no scout.
TEST(Scouts, SwitchCounterIntelligenceOnlyWhenIdleOrWatching) {
  ScoutRecord scout;
  EXPECT_EQ(toggle_of(&scout), Toggle::switch_on);
  scout.state = 6;
  EXPECT_EQ(toggle_of(&scout), Toggle::switch_off);
  scout.state = 3;
  EXPECT_EQ(toggle_of(&scout), Toggle::disabled);
  EXPECT_EQ(toggle_of(nullptr), Toggle::disabled);
}

TEST(Scouts, WritePercentagesAndLabelsInEitherDirection) {
  EXPECT_EQ(percent_text(45, false), "45%");
  EXPECT_EQ(percent_text(45, true), "%45");
  EXPECT_EQ(gain_text(false), "+1%");
  EXPECT_EQ(gain_text(true), "%1+");
  // The gain follows the chance at once.
  EXPECT_EQ(chance_text(45, false), "45%+1%");
  // Each part is mirrored by itself, but the chance still stands before the gain.
  EXPECT_EQ(chance_text(45, true), "%45%1+");
  EXPECT_EQ(labelled("State", "Free"), "State: Free");
}

}  // namespace
}  // namespace brisolt

#include "military/reports/rules/scout_reports.h"

namespace brisolt {
namespace {

// The content may be an object or JSON held in a string. Two of the four entries are dropped,
// "dance" because it is no known sortie and "broken" because it does not parse, and the rest keep
// their order.
TEST(ScoutReports, AreReadFromTheirTextAndOnlyForSorties) {
  const auto reports = read_scout_events(Json::parse(R"([
      {"date": 50, "content": "{\"result\": \"success\", \"action\": \"poison\", \"units\": {\"1\": 12}, \"exp1\": 5}"},
      {"date": 60, "content": {"result": "suffer", "action": "burglary", "rss": {"gold": 300}}},
      {"date": 70, "content": "{\"result\": \"success\", \"action\": \"dance\"}"},
      {"date": 80, "content": "broken"}])"));
  ASSERT_EQ(reports.size(), 2);
  EXPECT_EQ(reports[0].date, 50);
  EXPECT_EQ(reports[0].content.units.of(1), 12);
  EXPECT_EQ(reports[0].content.exp1, 5);
  EXPECT_EQ(reports[1].content.rss.of("gold"), 300);
  EXPECT_EQ(skill_of_sortie("sabotage"), 3);
}

// The three answers are independent: "runaway" is good but has no details, while "suffer" is bad
// and has them. An unknown result gets no for all three.
TEST(ScoutReports, TellTheOutcomesApart) {
  const struct {
    const char* result;
    bool good, named, detailed;
  } cases[] = {{"runaway", true, false, false}, {"success", true, true, true}, {"defense", true, false, true},
               {"fail", false, true, false},    {"catch", false, true, false}, {"suffer", false, false, true},
               {"unknown", false, false, false}};
  for (const auto& [result, good, named, detailed] : cases) {
    EXPECT_EQ(is_good_outcome(result), good) << result;
    EXPECT_EQ(names_other_side(result), named) << result;
    EXPECT_EQ(has_details(result), detailed) << result;
  }
}

}  // namespace
}  // namespace brisolt

#include "military/reports/rules/castle_intelligence.h"

namespace brisolt {
namespace {

TEST(CastleIntelligence, CountsThePowerAndTheSafeAmountsOfACastle) {
  EXPECT_EQ(castle_power({}), 0);
  // The power is plac plus the sum of arms: 10 + 5 + 7 = 22.
  EXPECT_EQ(castle_power({.plac = 10, .arms = {5, 7}}), 22);
  EXPECT_EQ(safe_amounts(3).front().per_level, 500000);
  EXPECT_EQ(safe_amounts(4).front().per_level, 10000);
  EXPECT_EQ(safe_amounts(4).back().per_level, 50);
  EXPECT_EQ(safe_amounts(1).size(), 11);

  CastleIntelligence castle{
      .scouts = {{.id = 1, .exist = true, .free = false}, {.id = 2, .exist = true, .free = true}}};
  // The result is an index into scouts and not an id: index 1 holds the scout with id 2. The
  // lowest free index wins, and since 0 is a valid answer, having no scout is told by nullopt.
  EXPECT_EQ(first_free_scout(castle), 1);
  castle.scouts[0].free = true;
  EXPECT_EQ(first_free_scout(castle), 0);
  EXPECT_EQ(first_free_scout({}), std::nullopt);
}

}  // namespace
}  // namespace brisolt
