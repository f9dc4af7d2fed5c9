/*
 * Runs reward mail keys through the parser and compares each part that it reads: the kind, the
 * tournament's name, the number and the marks for a final and an achievement.
 */
#include "chat/rules/reward_mails.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace brisolt {
namespace {

using Kind = RewardMailKey::Kind;

TEST(RewardMails, KeysTellTheKindTheTournamentAndTheNumber) {
  struct Case {
    std::string key;
    Kind kind;
    std::string name;
    std::optional<std::int64_t> number;
    bool final;
    bool achievement;
  };
  // Only a leading "clan_", underscore included, makes the kind clan, and it is taken off once:
  // "clan_tour_clan_war-4" leaves "tour_clan_war". An achievement keeps its whole key as the name
  // and has the number 1, whatever its last piece says. A last piece that is no number, or too
  // large a one, leaves the number empty but does not spoil the name.
  const std::vector<Case> cases = {
      {"tour_builder-3", Kind::personal, "tour_builder", 3, false, false},
      {"tour_builder-final-2", Kind::personal, "tour_builder", 2, true, false},
      {"clan_tour_clan_war-4", Kind::clan, "tour_clan_war", 4, false, false},
      {"clan_tour_clan_war-final-1", Kind::clan, "tour_clan_war", 1, true, false},
      {"clanish-1", Kind::personal, "clanish", 1, false, false},
      {"spring--7", Kind::personal, "spring", 7, false, false},  // Empty pieces are no pieces.
      {"the_achievement_of-final-9", Kind::personal, "the_achievement_of-final-9", 1, true, true},
      {"spring-final-x", Kind::personal, "spring", std::nullopt, true, false},
      {"spring-99999999999999999999", Kind::personal, "spring", std::nullopt, false, false},
      {"", Kind::personal, "", std::nullopt, false, false},
  };
  for (const Case& expected : cases) {
    const RewardMailKey read = parse_reward_mail_key(expected.key);
    EXPECT_EQ(read.kind, expected.kind) << expected.key;
    EXPECT_EQ(read.name, expected.name) << expected.key;
    EXPECT_EQ(read.number, expected.number) << expected.key;
    EXPECT_EQ(read.final, expected.final) << expected.key;
    EXPECT_EQ(read.achievement, expected.achievement) << expected.key;
  }
  // Here the clan mark stands inside the key and not at its start.
  EXPECT_TRUE(is_clan_mail("x-clan-1"));
  EXPECT_FALSE(is_clan_mail("tour_builder-3"));
}

}  // namespace
}  // namespace brisolt
