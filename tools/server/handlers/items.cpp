/*
 * Handles the player's items and jewellery: buying, using, opening chests, forging, breaking up
 * and wearing. Handlers look up the reference row first, check the player's holdings, take the
 * price or the item, and only then add what is gained. Conditions are therefore often chained so
 * that the step that takes something comes last, and a refusal before it leaves the player as
 * before. Items and things are separate tables with ids of their own, and the slots hold the ids
 * of things.
 */
#include <algorithm>

#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "server/players/item_effects.h"
#include "server/tables/item_ids.h"

namespace brisolt::server {
namespace {

// Also keeps the price times the count within bounds.
constexpr Amount most_per_purchase = 1000;

// Null when the request names no known item, which callers must check.
const ItemRow* item_in(const Call& call, std::string_view field) {
  return call.realm.reference.items.get(call.number(field));
}

JsonObject buy(Call& call, Player& player) {
  const ItemRow* item = item_in(call, "item");
  const Amount count = call.number("count");
  // An item without a ruby price is not for sale. The count is checked before the price is
  // multiplied, as a negative count would turn the cost into a gain.
  if (!item || item->price.ruby <= 0 || count < 1 || count > most_per_purchase) return refusal();
  if (!pay(player, {{"ruby", item->price.ruby * count}})) return refusal();
  player.items.items[item->id] += count;
  return success().set("items", player.items).set("resources", player.res);
}

JsonObject buy_gold(Call& call, Player& player) {
  const StoreRow* pack = call.realm.reference.store.get(static_cast<int>(call.suffix_number()));
  // The payment stands last, so rubies are taken only for a known pack whose name starts with
  // "gold".
  if (!pack || !pack->name.starts_with("gold") || !pay(player, {{"ruby", pack->price.ruby}})) return refusal();
  player.res["gold"] += pack->gold;
  return success().set("resources", player.res);
}

JsonObject buy_thing(Call& call, Player& player) {
  const ThingRow* thing = call.realm.reference.things.get(call.number("thing"));
  const Amount count = call.number("count");
  // An unknown thing gets the price 0, which the next test refuses, so the pointer is not used
  // below when it is null.
  const Amount rubies = thing ? thing->price.of("ruby") : 0;
  if (rubies <= 0 || count < 1 || count > most_per_purchase || !pay(player, {{"ruby", rubies * count}}))
    return refusal();
  player.things.list[thing->id] += count;
  return success().set("things", player.things).set("resources", player.res);
}

/// The reply always shows the potion as spent. The push tells the outcome, and after a denial the client counts the
/// potion back in.
JsonObject teleport(Call& call, Player& player) {
  if (!take_item(player, item::potion_teleport)) return refusal();
  JsonObject reply = success().set("items", player.items);
  // A missing or malformed coordinate becomes -1.
  const Point place{parse_number(call.text("x")).value_or(-1), parse_number(call.text("y")).value_or(-1)};
  if (teleport_castle(call.realm, player, place)) {
    call.realm.push(player.id, "castle_teleport", success().set("posX", player.castle.x).set("posY", player.castle.y));
  } else {
    ++player.items.items[item::potion_teleport];
    call.realm.push(player.id, "castle_teleport", refusal());
  }
  return reply;
}

constexpr ItemId first_gift = 80;
constexpr ItemId last_gift = 82;

/// A gift holds a piece of jewellery of its own gem: the gift of each grade gives its crown, necklace and ring in turn.
ThingId thing_in_gift(const Player& player, ItemId gift) {
  // Each gift has three consecutive thing ids: 1 to 3 for gift 80, 4 to 6 for 81 and 7 to 9 for
  // 82. The number held of all three decides the turn: with gift 81 and one piece held, the result
  // is 3 + 1 + 1 = 5, and with three held it is 4 again.
  const int set = gift - first_gift;
  Amount held = 0;
  for (int piece = 1; piece <= 3; ++piece) held += player.things.list.of(set * 3 + piece);
  return set * 3 + 1 + static_cast<ThingId>(held % 3);
}

// Decides only whether the reply of use_item() carries the VIP state too.
bool is_vip_item(ItemId id) { return (id >= 20 && id <= 22) || (id >= 122 && id <= 125); }

JsonObject use_item(Call& call, Player& player) {
  const ItemRow* row = item_in(call, "id");
  if (!row || player.items.items.of(row->id) < 1) return refusal();
  // The teleport takes its own potion, so it has to branch off before the common path below, which
  // would take one as well.
  if (row->id == item::potion_teleport) return teleport(call, player);
  if (row->id >= first_gift && row->id <= last_gift) {
    if (!take_item(player, row->id)) return refusal();
    ++player.things.list[thing_in_gift(player, row->id)];
    return success().set("items", player.items).set("things", JsonObject().set("things", player.things));
  }
  const Id target = row->id == item::salute ? player.id : call.number("target");
  // A salute works only on the player who uses it; a request that names another target is refused.
  if (row->id == item::salute && call.number("target") != player.id) return refusal();
  // The effect comes first and the item is taken after it, so an item that cannot be applied is
  // not spent. That the player holds one was checked above.
  if (!apply_item(call.realm, player, {row->id, target}) || !take_item(player, row->id)) return refusal();
  JsonObject reply = success().set("items", player.items);
  if (is_vip_item(row->id)) reply.set("vip", player.vip);
  return reply;
}

struct ChestLoot {
  Resources res;
  // An id may appear more than once, and each appearance gives one item: the second chest gives
  // two of item 101.
  std::vector<ItemId> items;
};

ChestLoot loot_of(ItemId chest) {
  switch (chest) {
    case item::chest_1: return {{{"gold", 500}}, {item::potion_heal_m, item::elixir_def_l}};
    case item::chest_2: return {{{"gold", 2000}, {"wood", 1000}}, {item::potion_heal_m, 101, 101}};
    // Stands for the third chest, since open_chest() lets no other id through.
    default: return {{{"gold", 5000}, {"ruby", 20}}, {1003, 21}};
  }
}

/// The client rolls the outcome and tells it; a won chest gives its loot, a lost one only goes.
JsonObject open_chest(Call& call, Player& player) {
  const ItemId chest = static_cast<ItemId>(call.number("typeChest"));
  if (chest < item::chest_1 || chest > item::chest_3 || !take_item(player, chest)) return refusal();
  // The chest is already gone at this point, and any text but "true" counts as lost. This reply
  // holds the whole inventory under "items", while that of a won chest holds only the list of ids
  // won.
  if (call.text("result") != "true") return success().set("items", player.items.items);
  const ChestLoot loot = loot_of(chest);
  add(player.res, loot.res);
  for (const ItemId id : loot.items) ++player.items.items[id];
  return success().set("items", loot.items).set("resources", player.res);
}

/// The gem that a piece of jewellery costs at the forge.
std::optional<std::pair<std::string, Amount>> forge_cost(const ThingRow& thing) {
  // The first price whose key starts with "stone_" counts and the others are ignored. A thing
  // without one can be neither forged nor broken up.
  for (const auto& [key, amount] : thing.price) {
    if (key.starts_with("stone_")) return std::pair{key, amount};
  }
  return {};
}

JsonObject craft(Call& call, Player& player) {
  const ThingRow* thing = call.realm.reference.things.get(call.number("thing"));
  const auto cost = thing ? forge_cost(*thing) : std::nullopt;
  if (!cost || !pay(player, {{cost->first, cost->second}})) return refusal();
  ++player.things.list[thing->id];
  return success().set("resources", player.res).set("things", player.things);
}

/// Half the gems come back, rounded down. A piece that is no longer held leaves the slot that it was worn in.
JsonObject destroy(Call& call, Player& player) {
  const ThingRow* thing = call.realm.reference.things.get(call.number("thing"));
  const auto cost = thing ? forge_cost(*thing) : std::nullopt;
  Amount* held = thing ? player.things.list.get(thing->id) : nullptr;
  if (!cost || !held || *held < 1) return refusal();
  // Erasing the entry ends the life of what the pointer refers to, so it must not be used after
  // this block. The slots are cleared only with the last piece; while another is held, it stays
  // worn.
  if (--*held == 0) {
    player.things.list.erase(thing->id);
    std::erase_if(player.things.slots, [&](const auto& slot) { return slot.second == thing->id; });
  }
  // A piece that costs 5 gems gives back 2, and one that costs 1 gives back none.
  player.res[cost->first] += cost->second / 2;
  return success().set("resources", player.res).set("things", player.things);
}

JsonObject to_slot(Call& call, Player& player) {
  const ThingRow* thing = call.realm.reference.things.get(call.number("idThing"));
  const int slot = static_cast<int>(call.number("slot"));
  // The thing's own row lists the slots that it fits, and the player must hold at least one.
  if (!thing || player.things.list.of(thing->id) < 1 || std::ranges::find(thing->target, slot) == thing->target.end())
    return refusal();
  // Replaces whatever was worn there. Worn pieces stay in the list of held things, so nothing has
  // to be moved back.
  player.things.slots[slot] = thing->id;
  return success().set("things", player.things);
}

}  // namespace

void add_item_handlers(Routes& routes) {
  const auto& users = routes.cgi.users;
  // Sends the bare table of counts, where most other replies send the whole items object.
  routes.on(users.get_inventory, [](Call&, Player& player) { return success().set("items", player.items.items); });
  routes.on(users.buy, buy);
  routes.on(users.buy_gold, buy_gold);
  routes.on(users.buyThings, buy_thing);
  routes.on(users.useItem, use_item);
  routes.on(users.open_chest, open_chest);
  routes.on(users.toSlot, to_slot);
  routes.on(users.craftThings, craft);
  routes.on(users.destroyThings, destroy);
}

}  // namespace brisolt::server
