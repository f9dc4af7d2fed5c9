/*
 * Works out the market's prices, taxes, steps and delivery times, with nominal prices and ids read
 * from one constant table of goods. A trade's price goes through unit_price first and then
 * trade_figures, and gold and ruby results become whole amounts in whole_gold. Nothing here keeps
 * state between calls.
 */
#include "economy/rules/market_rules.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/number_texts.h"

namespace brisolt {
namespace {

struct Good {
  std::string_view key;
  double nominal;
  int id;
};

// A nominal price of 0, as for gold and ruby, makes price_look answer fair and delivery_time
// answer 0, just as an unknown key does.
constexpr Good goods[] = {{"wood", 6, 1},
                          {"food", 3, 2},
                          {"cotton", 6, 3},
                          {"ore_1", 26, 4},
                          {"metal_1", 125, 7},
                          {"metal_2", 195, 8},
                          {"metal_3", 270, 9},
                          {"clouth_1", 115, 10},
                          {"clouth_2", 180, 11},
                          {"clouth_3", 250, 12},
                          {"gold", 0, 13},
                          {"ruby", 0, 14},
                          {"stone_green", 70000, 20},
                          {"stone_blue", 150000, 21},
                          {"stone_red", 320000, 22}};

const Good* good(std::string_view key) {
  const auto found = std::ranges::find(goods, key, &Good::key);
  return found == std::end(goods) ? nullptr : found;
}

}  // namespace

const std::array<MarketSection, 3>& market_sections() {
  static const std::array<MarketSection, 3> sections{
      MarketSection{"resources", {"food", "wood", "cotton", "ore_1"}},
      MarketSection{"materials", {"metal_1", "metal_2", "metal_3", "clouth_1", "clouth_2", "clouth_3"}},
      MarketSection{"gems", {"stone_green", "stone_blue", "stone_red"}}};
  return sections;
}

bool is_gem_key(std::string_view key) { return key.starts_with("stone_"); }

double nominal_price(std::string_view key) {
  const Good* found = good(key);
  return found ? found->nominal : 0;
}

std::optional<int> rss_id(std::string_view key) {
  const Good* found = good(key);
  if (!found) return {};
  return found->id;
}

std::string rss_key(int id) {
  const auto found = std::ranges::find(goods, id, &Good::id);
  return found == std::end(goods) ? std::string() : std::string(found->key);
}

PriceLook price_look(double price, double nominal) {
  if (nominal <= 0) return PriceLook::fair;
  // For wood, nominal 6, a price of 6.2 is about 103 percent and cheap, 7 is about 117 and fair,
  // and 7.5 is 125 and dear.
  const double ratio = price / nominal * 100;
  if (ratio <= 105) return PriceLook::cheap;
  if (ratio >= 125) return PriceLook::dear;
  return PriceLook::fair;
}

Amount whole_gold(double gold) {
  // The largest double below 2^63, which an amount holds.
  constexpr double most = 9'223'372'036'854'774'784.0;
  // This has to come before the clamp, which would let NaN through to a cast that is undefined for
  // it.
  if (std::isnan(gold)) return 0;
  return static_cast<Amount>(std::clamp(gold, -most, most));
}

double unit_price(double price, double factor) { return math_round(price * factor, 2); }

TradeFigures trade_figures(double unit_price, Amount amount, double tax_percent) {
  // In doubles 0.29 * 100 comes out just under 29, so the cents are rounded before they are
  // multiplied: 100 units at 0.29 make 2900 cents and 29 gold, and a tax of 5 percent on them is
  // 1.45, cut to 1.
  const double cents = std::round(unit_price * 100) * static_cast<double>(amount);
  return {.gold = whole_gold(std::trunc(cents / 100)), .tax = whole_gold(std::trunc(cents * tax_percent / 10'000))};
}

Amount speed_up_cost(double per_second, Seconds left) {
  return whole_gold(std::ceil(per_second * static_cast<double>(std::max<Seconds>(left, 0))));
}

double car_share(const Purchase& purchase, Seconds now) {
  const double total = static_cast<double>(purchase.endTime - purchase.time);
  // A delivery without a duration counts as nearly there, which also avoids dividing by zero.
  // Otherwise, a trip from 100 to 300 stands at 1 - 150 / 200 = 0.25 when now is 150.
  if (total <= 0) return 0.75;
  const double left = static_cast<double>(purchase.endTime - now);
  return std::clamp(1 - left / total, 0.0, 0.75);
}

std::array<Amount, 3> market_steps(std::string_view key) {
  if (key == "wood" || key == "food" || key == "cotton" || key == "ore_1") return {100, 1000, 10000};
  if (is_gem_key(key)) return {1, 10, 100};
  return {10, 100, 1000};
}

Amount stepped_amount(Amount amount, Amount step, std::optional<Amount> stock) {
  const Amount next = amount + step;
  // A step over the limit is refused whole, not cut down to the limit, and this is checked before
  // the stock. A step over the stock is cut: 150 plus 1000 with 700 in stock gives 700.
  if (next > most_traded) return amount;
  if (next < 1) return 0;
  if (stock && next > *stock) return std::max<Amount>(*stock, 0);
  return next;
}

Seconds delivery_time(Amount amount, std::string_view key, double factor) {
  // 1000 wood at a factor of 0.24 make 1000 * 6 * 0.24 = 1440, halved to 720 seconds.
  const double whole = std::floor(static_cast<double>(amount) * nominal_price(key) * factor);
  return static_cast<Seconds>(std::floor(whole / 2));
}

}  // namespace brisolt
