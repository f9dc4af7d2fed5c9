#include "server/handlers/handlers.h"
#include "server/tables/resource_table.h"

namespace brisolt::server {
namespace {

constexpr double selling_factor = 0.7;

JsonObject prices(Call& call, Player&) {
  Table<std::string, double> price;
  for (const auto& kind : resource_table) {
    if (kind.worth > 0 && kind.key != "gold") price.emplace(kind.key, kind.worth);
  }
  const Millis next_hour = (call.realm.now() / hour + 1) * hour;
  return success().set("price", price).set("coef", selling_factor).set("time", next_hour / second);
}

}  // namespace

void add_market_handlers(Routes& routes) {
  const auto& users = routes.cgi.users;
  routes.on(users.get_market_price, prices);
  // Nothing can be ordered yet, so no delivery ever waits.
  routes.on(users.get_market_res, [](Call&, Player&) { return refusal(); });
}

}  // namespace brisolt::server
