// What a lair holds, before it is attacked and while it is searched.

#include <fmt/format.h>

#include "server/handlers/handlers.h"
#include "server/world/site_fights.h"

namespace brisolt::server {
namespace {

constexpr std::size_t most_entries = 3;

/// Whether one of the player's armies is searching it now.
bool is_searched_by(Realm& realm, const Player& player, Id lair) {
  for (const FieldArmy* army : realm.world.armies_of(player.id)) {
    if (army->state == ArmyState::IN_LAIR && army->target == lair) return true;
  }
  return false;
}

/// The amounts that the searching army will take, or else the chances of what a search may give.
JsonObject lair_info(Call& call, Player& player) {
  const Site* lair = call.realm.world.sites.get(call.number("id"));
  if (!lair || lair->type != SiteType::lair) return refusal();
  JsonObject reply = success().set("level", lair->level);
  if (is_searched_by(call.realm, player, lair->id)) return reply.set("loot", JsonObject().set("rss", spoils_of(*lair)));

  Table<std::string, std::string> resources;
  for (const auto& [resource, amount] : spoils_of(*lair)) {
    if (resources.size() < most_entries && amount > 0) resources[resource] = "100%";
  }
  Table<std::string, std::string> items;
  const int share = 100 / static_cast<int>(std::size(finds));
  for (const ItemId find : finds) {
    const ItemRow* row = call.realm.reference.items.get(find);
    if (row && items.size() < most_entries) items[row->nameId] = fmt::format("{}%", share);
  }
  return reply.set("info", JsonObject().set("rss", resources).set("items", items));
}

}  // namespace

void add_lair_handlers(Routes& routes) { routes.on(routes.cgi.lair.info, lair_info); }

}  // namespace brisolt::server
