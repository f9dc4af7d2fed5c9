/*
 * Checks the market's arithmetic: how a price looks, how long a delivery takes, what a trade and
 * its tax come to, and how the amount moves by steps. Prices are floating point while gold is
 * whole, so much of this is about rounding and about keeping extreme values within an amount.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include "core/helpers/number_texts.h"

#include "economy/rules/market_rules.h"

namespace brisolt {
namespace {

TEST(Market, PricesLookCheapFairOrDearAgainstTheNominalOne) {
  // The looks are not centred on the nominal price: 105 against 100 is still cheap, and 110 is
  // fair.
  EXPECT_EQ(price_look(105, 100), PriceLook::cheap);
  EXPECT_EQ(price_look(110, 100), PriceLook::fair);
  EXPECT_EQ(price_look(125, 100), PriceLook::dear);
  EXPECT_EQ(math_round(6 * 0.8, 2), 4.8);
  EXPECT_EQ(math_round(2.345, 2), 2.35);
  EXPECT_EQ(rss_id("stone_red"), 22);
  EXPECT_FALSE(rss_id("stone_viol"));
  EXPECT_EQ(rss_key(2), "food");
  EXPECT_EQ(rss_key(5), "");
}

TEST(Market, DeliveriesTakeTimeByWorthAndTheSpeedUpCostsBySecond) {
  EXPECT_EQ(delivery_time(1000, "food", 0.24), 360);
  // The time grows in step with the last factor: three quarters of it turn 360 seconds into 270.
  EXPECT_EQ(delivery_time(1000, "food", 0.24 * 0.75), 270);
  EXPECT_EQ(delivery_time(200'000, "metal_3", 0.24), 75 * 86'400);
  EXPECT_EQ(speed_up_cost(0.05, 3600), 180);
  // The cost is rounded up: 0.05 x 3599 = 179.95 gives 180. Time already past costs nothing.
  EXPECT_EQ(speed_up_cost(0.05, 3599), 180);
  EXPECT_EQ(speed_up_cost(0.05, -5), 0);
  EXPECT_EQ(speed_up_cost(1e300, 10), whole_gold(1e300));
  EXPECT_EQ(car_share({.time = 0, .endTime = 100}, 50), 0.5);
  // The share stops at 0.75 however long ago the end time was.
  EXPECT_EQ(car_share({.time = 0, .endTime = 100}, 500), 0.75);
}

TEST(Market, ATradeComesToTheWholeGoldOfItsCentsAndASaleToThatLessItsTax) {
  struct Case {
    double price;
    Amount amount;
    double tax;
    Amount gold, tax_gold;
  };
  for (const Case& trade : {Case{4.5, 500, 5, 2250, 112},         // The dialog's "You get 2250, Tax: 112": 2138 arrive.
                            Case{4.8, 1000, 10, 4800, 480},       // Wood at 4.8 with a tax of 10 percent.
                            Case{0.29, 100, 5, 29, 1},            // 28.999... in floating point.
                            Case{4.24, 12'345, 5, 52'342, 2617},  // 52342.8 and 2617.14.
                            Case{66'500, 3, 5, 199'500, 9975},    // Gems.
                            Case{4.5, 0, 5, 0, 0}}) {
    // The product is first settled to cents and then cut to whole gold: 28.999... becomes 29.00
    // and gives 29, while 52342.8 gives 52342. The tax is cut as well: 5 percent of 2250 is 112.5,
    // so 112.
    const TradeFigures figures = trade_figures(trade.price, trade.amount, trade.tax);
    EXPECT_EQ(figures.gold, trade.gold) << trade.price << " x " << trade.amount;
    EXPECT_EQ(figures.tax, trade.tax_gold) << trade.price << " x " << trade.amount;
  }
  EXPECT_EQ(trade_figures(4.5, 500).tax, 0) << "a purchase pays no tax";
  // 6.06 x 0.7 = 4.242, kept to two decimals.
  EXPECT_EQ(unit_price(6.06, 0.7), 4.24);
  EXPECT_EQ(unit_price(6.0, 0.75), 4.5);
  // Whatever a server sends, the figures stay amounts.
  EXPECT_EQ(trade_figures(std::nan(""), most_traded, 5).gold, 0);
  EXPECT_EQ(trade_figures(std::numeric_limits<double>::infinity(), most_traded, 5).gold, whole_gold(1e300));
  EXPECT_EQ(trade_figures(-1e300, most_traded, 5).tax, whole_gold(-1e300));
}

// A server's price can be any number: the figures that come of it stay amounts.
TEST(Market, GoldIsWholeAndWithinAnAmountWhateverThePrice) {
  // The bound is `most` - 1023 because that is the largest double below 2^63; `most` itself would
  // round up to 2^63 and no longer fit. C++ leaves the conversion of NaN or of a value out of
  // range undefined, so these have to be caught before the cast.
  constexpr Amount most = std::numeric_limits<Amount>::max();
  for (const auto& [gold, expected] :
       std::initializer_list<std::pair<double, Amount>>{{12.9, 12},
                                                        {-3.5, -3},
                                                        {0, 0},
                                                        {-9e19, -most + 1023},
                                                        {9e19, most - 1023},
                                                        {1e300, most - 1023},
                                                        {std::numeric_limits<double>::infinity(), most - 1023},
                                                        {std::nan(""), 0}}) {
    EXPECT_EQ(whole_gold(gold), expected) << gold;
  }
}

TEST(Market, StepsStopAtTheCapAndAtTheStock) {
  struct Case {
    Amount amount, step;
    std::optional<Amount> stock;
    Amount expected;
  };
  // A step that would pass 200'000 is not taken at all: 195'000 + 10'000 stays at 195'000. The
  // stock instead cuts the step short, 20'000 to 12'345, and below zero the amount ends at 0.
  for (const Case& c : {Case{195'000, 10'000, {}, 195'000},
                        {195'000, 1000, {}, 196'000},
                        {190'000, 10'000, {}, 200'000},
                        {10'000, 10'000, 12'345, 12'345},
                        {500, -1000, {}, 0},
                        {10'000, 10, {}, 10'010}}) {
    EXPECT_EQ(stepped_amount(c.amount, c.step, c.stock), c.expected) << c.amount << " " << c.step;
  }
  EXPECT_EQ(market_steps("wood")[2], 10'000);
  EXPECT_EQ(market_steps("stone_blue")[0], 1);
  EXPECT_EQ(market_steps("metal_2")[1], 100);
}

}  // namespace
}  // namespace brisolt
