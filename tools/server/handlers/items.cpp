#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "server/players/item_effects.h"
#include "server/tables/item_ids.h"

namespace brisolt::server {
namespace {

constexpr Amount most_per_purchase = 1000;

const ItemRow* item_in(const Call& call, std::string_view field) {
  return call.realm.reference.items.get(call.number(field));
}

JsonObject buy(Call& call, Player& player) {
  const ItemRow* item = item_in(call, "item");
  const Amount count = call.number("count");
  if (!item || item->price.ruby <= 0 || count < 1 || count > most_per_purchase) return refusal();
  if (!pay(player, {{"ruby", item->price.ruby * count}})) return refusal();
  player.items.items[item->id] += count;
  return success().set("items", player.items).set("resources", player.res);
}

/// The reply always shows the potion as spent. The push tells the outcome, and after a denial the client counts the
/// potion back in.
JsonObject teleport(Call& call, Player& player) {
  if (!take_item(player, item::potion_teleport)) return refusal();
  JsonObject reply = success().set("items", player.items);
  const Point place{parse_number(call.text("x")).value_or(-1), parse_number(call.text("y")).value_or(-1)};
  if (teleport_castle(call.realm, player, place)) {
    call.realm.push(player.id, "castle_teleport", success().set("posX", player.castle.x).set("posY", player.castle.y));
  } else {
    ++player.items.items[item::potion_teleport];
    call.realm.push(player.id, "castle_teleport", refusal());
  }
  return reply;
}

JsonObject use_item(Call& call, Player& player) {
  const ItemRow* row = item_in(call, "id");
  if (!row) return refusal();
  if (row->id == item::potion_teleport) return teleport(call, player);
  const bool is_used = player.items.items.of(row->id) > 0 &&
                       apply_item(call.realm, player, {row->id, call.number("target")}) && take_item(player, row->id);
  return is_used ? success().set("items", player.items) : refusal();
}

}  // namespace

void add_item_handlers(Routes& routes) {
  const auto& users = routes.cgi.users;
  routes.on(users.get_inventory, [](Call&, Player& player) { return success().set("items", player.items.items); });
  routes.on(users.buy, buy);
  routes.on(users.useItem, use_item);
}

}  // namespace brisolt::server
