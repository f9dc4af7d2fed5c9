/*
 * Feeds battle messages of several shapes to the normaliser and checks the one form that comes
 * out: a report, the change in the load and the change in the wounded. The body may be nested
 * under data, result or content, as an object or as JSON text, and input without a usable body
 * yields no value.
 */
#include "military/reports/rules/norm_battle.h"

#include <gtest/gtest.h>

namespace brisolt {
namespace {

constexpr Seconds now = 1'750'000'000;

std::optional<NormalisedBattle> norm(std::string_view message) { return norm_battle(Json::parse(message), now); }

TEST(NormBattle, TakesAPushOutOfItsEnvelope) {
  // The result arrives as text inside the data object, and its fields are merged with the winner
  // beside it. The level is the word null in quotes and counts as absent. Without a date, the time
  // passed in is used.
  const auto [report, load, wounded] = norm(R"({"success": 1, "data": {"winner": 12, "looser": 0, "level": "null",
      "result": "{\"typeaction\": 1, \"id\": 5, \"load\": {\"7\": 40}, \"army_wound\": {\"7\": 3}}"}})")
                                           .value();

  EXPECT_EQ(report.id, 5);
  EXPECT_EQ(report.winner, 12);
  EXPECT_EQ(report.looser, 0);
  EXPECT_EQ(report.user_level, std::nullopt);
  EXPECT_EQ(report.time, now);
  EXPECT_EQ(report.result.kind, 1);
  EXPECT_FALSE(report.unknown.contains("data"));
  EXPECT_EQ(load.of(7), 40);
  EXPECT_EQ(wounded.of(7), 3);
}

TEST(NormBattle, AStoredReportComesThroughAgainUnchanged) {
  const BattleReport report =
      norm(R"({"date": 1, "content": "{\"typeaction\": 3, \"winner\": 4, \"looser\": 9, \"date\": 1700000000999}"})")
          .value()
          .report;
  EXPECT_EQ(report.winner, 4);
  // The date inside the content wins over the outer one, and its milliseconds are cut to whole
  // seconds.
  EXPECT_EQ(report.time, 1'700'000'000);
  EXPECT_EQ(report.result.nik_b, "no nik 2");
  // A report that is written out and normalised again must give the same JSON, so stored reports
  // can take the same path as new ones.
  EXPECT_EQ(to_json(norm(to_json(report)).value().report), to_json(report));
}

TEST(NormBattle, OnlyFightsChangeTheWounded) {
  const auto mine = norm(R"({"result": {"typeaction": 5, "load": {"7": 90}, "army_wound": {"7": 3}}})").value();
  EXPECT_EQ(mine.load.of(7), 90);
  EXPECT_TRUE(mine.wounded.empty());
}

TEST(NormBattle, ANoticeTakesItsTimeFromItsDateAndLeavesTheArmiesAlone) {
  const auto notice =
      norm(R"({"type": 15, "date": 5999, "content": "{\"sum_wound\": 8, \"load\": {\"7\": 1}}"})").value();
  // 5999 milliseconds become 5 seconds, cut and not rounded.
  EXPECT_EQ(notice.report.time, 5);
  EXPECT_EQ(notice.report.result.sum_wound, 8);
  EXPECT_TRUE(notice.load.empty());

  const auto pushed = lost_wounded_notice(Json::parse(R"({"result": "{\"typeaction\": 15, \"id\": 2}"})")).value();
  EXPECT_EQ(pushed.type, ReportKind::lost_wounded);
  EXPECT_EQ(pushed.id, 2);
}

TEST(NormBattle, RefusesWhatIsNoReport) {
  // Refused are a winner and looser that are both 0 or both absent, a missing, empty, non-object
  // or broken result, and a notice without content.
  for (const char* message : {
           R"({"winner": 0, "looser": 0, "result": {"typeaction": 1}})",
           R"({"data": {"result": {"typeaction": 1}}})",
           R"({"success": 1})",
           R"({"result": "{}"})",
           R"({"result": "[1]"})",
           R"({"result": "{broken"})",
           R"({"type": 8, "date": 1})",
       }) {
    EXPECT_FALSE(norm(message)) << message;
  }
}

}  // namespace
}  // namespace brisolt
