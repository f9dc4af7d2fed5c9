/*
 * Checks how the remaining VIP time is written and how far the progress bar is filled.
 */
#include "economy/rewards/rules/vip_rules.h"

#include <gtest/gtest.h>

namespace brisolt {
namespace {

TEST(VipRules, TheDurationNamesDaysHoursAndMinutesAndReadsBackwardsInPersian) {
  // Seconds are cut off, not rounded, so the 9 leave no trace.
  EXPECT_EQ(vip_duration(2 * 86400 + 3 * 3600 + 5 * 60 + 9, false), "2d 3h 5m");
  EXPECT_EQ(vip_duration(86400 + 59, false), "1d 0h 0m");
  EXPECT_EQ(vip_duration(3600 * 4, false), "4h 0m");
  EXPECT_EQ(vip_duration(59, false), "0m");
  EXPECT_EQ(vip_duration(-5, false), "0m");
  EXPECT_EQ(vip_duration(2 * 86400 + 3 * 3600 + 5 * 60, true), "m5 h3 d2");
}

TEST(VipRules, TheBarFillsWithinTheLevelAndIsFullAtTheTop) {
  const Table<int, Amount> lvl_map{{0, 0}, {1, 0}, {2, 500}, {3, 1500}};
  // Level 2 spans 500 to 1500, so 1000 points are 500 of 1000, or half.
  const VipProgress middle = vip_progress(lvl_map, 2, 1000);
  EXPECT_DOUBLE_EQ(middle.share, 0.5);
  EXPECT_EQ(middle.figures, (std::pair<Amount, Amount>{500, 1000}));
  // No level follows 3, so there are no figures to show.
  const VipProgress top = vip_progress(lvl_map, 3, 9000);
  EXPECT_DOUBLE_EQ(top.share, 1);
  EXPECT_FALSE(top.figures);
}

}  // namespace
}  // namespace brisolt
