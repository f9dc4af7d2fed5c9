#include <gtest/gtest.h>

#include "server/server_fixture.h"

namespace brisolt::server {
namespace {

/// A player whose device's clock is set on and back across midnight, and who restarts the server meanwhile.
class ClockSetBack : public ServerTest {
 protected:
  ClockSetBack() : ServerTest(Start::beginner) {}

  /// Ten minutes after the next midnight.
  void go_past_midnight() { clock.advance(day - clock.wall() % day + 10 * minute); }

  bool takes_chest() { return ask(anna.did, cgi.tasks.get_gift_daily).succeeded(); }
  bool takes_week_gift() { return ask(anna.did, cgi.gift.get_weekgift_get).succeeded(); }
  int chests_taken() {
    return static_cast<int>(
        ask(anna.did, cgi.tasks.get_hash_daily, {{"hash", ""}}).json["daily"]["counter"].number().value_or(-1));
  }
  /// The gift's place in the week, and whether it has been taken.
  std::pair<double, bool> week_gift() {
    const Reply status = ask(anna.did, cgi.gift.get_weekgift_status);
    EXPECT_TRUE(status.succeeded());
    return {status.json["nmb_gift"].number().value_or(-1), status.json["taken"].flag().value_or(false)};
  }

  Guest& anna = join("anna");
};

TEST_F(ClockSetBack, NoDayIsPaidTwiceWhateverTheClockDoes) {
  week_gift();  // The week's run begins on the day of joining.
  go_past_midnight();
  EXPECT_TRUE(takes_week_gift());
  for (int chest = 0; chest < 3; ++chest) EXPECT_TRUE(takes_chest());
  EXPECT_FALSE(takes_chest());
  ask(anna.did, cgi.tasks.get_hash_daily, {{"hash", "e30="}});
  const Resources held = player(anna).res;
  const ItemCounts items = player(anna).items.items;

  // An hour back is the day before; a day back, the day before the week's run began; then forward to today again.
  for (const Millis shift : {-hour, -day, -2 * day, 3 * day + hour}) {
    clock.shift_wall(shift);
    for (int run = 0; run < 2; ++run) {
      const auto [place, taken] = week_gift();
      EXPECT_GE(place, 0) << shift;
      EXPECT_LT(place, 7) << shift;
      EXPECT_TRUE(taken) << shift;
      EXPECT_FALSE(takes_week_gift()) << shift;
      EXPECT_FALSE(takes_chest()) << shift;
      EXPECT_EQ(chests_taken(), 3) << shift;
      EXPECT_EQ(ask(anna.did, cgi.tasks.get_hash_daily, {{"hash", ""}}).json["daily"]["hashDaily"].text(), "e30=")
          << "the day's tasks stay, " << shift;
      restart();
    }
  }
  EXPECT_EQ(player(anna).res, held);
  EXPECT_EQ(player(anna).items.items, items);

  // The next day pays as any day does.
  clock.advance(day);
  EXPECT_EQ(week_gift(), std::pair(2.0, false));
  EXPECT_TRUE(takes_week_gift());
  EXPECT_EQ(chests_taken(), 0);
  EXPECT_TRUE(takes_chest());
}

}  // namespace
}  // namespace brisolt::server
