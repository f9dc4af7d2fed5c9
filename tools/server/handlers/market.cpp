#include "economy/rules/market_rules.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "server/players/vip.h"

namespace brisolt::server {
namespace {

constexpr double selling_factor = 0.7;
constexpr double sale_tax = 5;
/// Rubies for each second that the caravan still has to go.
constexpr double speed_up_per_second = 0.05;
constexpr double delivery_factor = 0.24;

bool is_traded(std::string_view key) {
  for (const MarketSection& section : market_sections()) {
    if (std::ranges::find(section.rows, key) != section.rows.end()) return true;
  }
  return false;
}

/// Prices drift from hour to hour, from a little below to well above their nominal worth. A clock before the epoch
/// stays in the same seven steps.
double price_in_hour(std::string_view key, Millis now) {
  constexpr Millis steps = 7;
  const Millis step = ((now / hour + rss_id(key).value_or(0)) % steps + steps) % steps;
  return nominal_price(key) * (0.95 + 0.06 * static_cast<double>(step));
}

JsonObject prices(Call& call, Player& player) {
  Table<std::string, double> price;
  for (const MarketSection& section : market_sections()) {
    for (const std::string_view key : section.rows)
      price.emplace(std::string(key), price_in_hour(key, call.realm.now()));
  }
  const Millis next_hour = (call.realm.now() / hour + 1) * hour;
  JsonObject reply = success()
                         .set("price", price)
                         .set("coef", selling_factor)
                         .set("time", next_hour / second)
                         .set("taxes", sale_tax)
                         .set("coefficientForceTime", speed_up_per_second);
  if (player.market_order) reply.set("purchase", player.market_order->purchase);
  return reply;
}

std::string traded_in(const Call& call) {
  const std::string key = rss_key(static_cast<int>(call.suffix_number()));
  return is_traded(key) ? key : std::string();
}

/// A sale pays what the amount dialog says that it fetches, less the tax that it shows, at the price of its row.
JsonObject sell(Call& call, Player& player) {
  const std::string key = traded_in(call);
  const Amount quantity = call.number("quantity");
  if (key.empty() || quantity < 1 || quantity > most_traded || player.res.of(key) < quantity) return refusal();
  const TradeFigures figures =
      trade_figures(unit_price(price_in_hour(key, call.realm.now()), selling_factor), quantity, sale_tax);
  player.res[key] -= quantity;
  player.res["gold"] += figures.gold - figures.tax;
  return success().set("resources", player.res);
}

/// One caravan at a time; it takes as long as the client says that it will.
JsonObject buy(Call& call, Player& player) {
  const std::string key = traded_in(call);
  const Amount quantity = call.number("quantity");
  if (key.empty() || quantity < 1 || quantity > most_traded || player.market_order) return refusal();
  // What the dialog says that it costs.
  const Amount cost = trade_figures(unit_price(price_in_hour(key, call.realm.now()), 1), quantity).gold;
  if (cost < 1 || !pay(player, {{"gold", cost}})) return refusal();
  const double skill = player.skills.skill.of("trade_boost1").value * 5.0;
  const Seconds now = call.realm.now() / second;
  const Seconds duration = delivery_time(quantity, key, delivery_factor * (1 - skill / 100));
  player.market_order = MarketOrder{.purchase = {.time = now, .endTime = now + duration, .resourceId = *rss_id(key)},
                                    .res = key,
                                    .quantity = quantity};
  return success().set("resources", player.res).set("purchase", player.market_order->purchase);
}

void deliver(Player& player) {
  player.res[player.market_order->res] += player.market_order->quantity;
  player.market_order.reset();
}

JsonObject collect(Call& call, Player& player) {
  if (!player.market_order || player.market_order->purchase.endTime > call.realm.now() / second) return refusal();
  deliver(player);
  return success().set("resources", player.res);
}

JsonObject force(Call& call, Player& player) {
  if (!player.market_order) return refusal();
  const Seconds left = player.market_order->purchase.endTime - call.realm.now() / second;
  if (!pay(player, {{"ruby", speed_up_cost(speed_up_per_second, left)}})) return refusal();
  deliver(player);
  return success().set("resources", player.res);
}

}  // namespace

void add_market_handlers(Routes& routes) {
  const auto& users = routes.cgi.users;
  routes.on(users.get_market_price, prices);
  routes.on(users.sell_market, sell);
  routes.on(users.buy_market, buy);
  routes.on(users.get_market_res, collect);
  routes.on(routes.cgi.building.force_buy_market, force);
}

}  // namespace brisolt::server
