#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/record.h"
#include "core/state/table.h"
#include "engine/base/clock.h"

namespace brisolt {

/// A section of the market's list, with its rows in order.
struct MarketSection {
  std::string_view title;
  std::vector<std::string_view> rows;
};
const std::array<MarketSection, 3>& market_sections();
bool is_gem_key(std::string_view key);

/// The gold that one unit is worth in the client's eyes; the server's price is measured against it.
double nominal_price(std::string_view key);
/// The server's id of a resource, which the trades carry in their path.
std::optional<int> rss_id(std::string_view key);
/// The key of a server's resource id, or empty.
std::string rss_key(int id);

enum class PriceLook { cheap, fair, dear };
/// How the price compares with the nominal one, from the seller's side: at most 105 percent is cheap, from 125 dear.
PriceLook price_look(double price, double nominal);

/// The delivery under way.
struct Purchase {
  Seconds time = 0;     ///< When it set out.
  Seconds endTime = 0;  ///< When it arrives.
  int resourceId = 0;
  UnknownFields unknown;

  void fields(auto& field) {
    field("time", time);
    field("endTime", endTime);
    field("resourceId", resourceId);
  }
};

/// The prices, as the server sends them.
struct MarketPrices {
  Table<std::string, double> price;
  double coef = 1;
  Seconds time = 0;
  double taxes = 0;
  double coefficientForceTime = 0;
  std::optional<Purchase> purchase;
  UnknownFields unknown;

  void fields(auto& field) {
    field("price", price);
    field("coef", coef);
    field("time", time);
    field("taxes", taxes);
    field("coefficientForceTime", coefficientForceTime);
    field("purchase", purchase);
  }
};

/// Gold, rounded toward zero, as a whole amount whatever price the server has given: nothing for no number, and no
/// more than an amount holds either way.
Amount whole_gold(double gold);

/// The price of one unit in a trade, as the market's rows show it and the trade is settled at: the server's price times
/// the trade's factor (`coef` for a sale, 1 for a purchase), rounded half up to two decimals.
double unit_price(double price, double factor);

/// What a trade comes to, as the amount dialog shows it and the local server settles it, so that the two agree.
struct TradeFigures {
  Amount gold = 0;  ///< The whole part of the unit price times the amount: what a purchase pays, what a sale fetches.
  Amount tax = 0;   ///< The whole part of that gold times the tax's percent / 100, which a sale's gold is paid less.
};
/// `unit_price` has two decimals; the figures are counted in whole cents, so that no figure falls a gold short.
TradeFigures trade_figures(double unit_price, Amount amount, double tax_percent = 0);

/// Rubies to bring the caravan in at once.
Amount speed_up_cost(double per_second, Seconds left);
/// How far along the road the car stands, as a share of the way, kept to 0.75 at most.
double car_share(const Purchase& purchase, Seconds now);

/// The amount dialog's three steps for a resource: small, middle and large.
std::array<Amount, 3> market_steps(std::string_view key);
inline constexpr Amount most_traded = 200'000;

/// The amount after a step. `stock` is the player's holding, for selling; nothing means buying.
Amount stepped_amount(Amount amount, Amount step, std::optional<Amount> stock);

/// The delivery time of a purchase, in seconds. `factor` is 0.24 less the trade skill's share.
Seconds delivery_time(Amount amount, std::string_view key, double factor);

}  // namespace brisolt
