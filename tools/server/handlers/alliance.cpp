#include <algorithm>

#include "server/handlers/handlers.h"
#include "server/players/holdings.h"

namespace brisolt::server {
namespace {

/// With the figures that follow from its members.
Alliance described(Realm& realm, Alliance alliance) {
  for (const auto& [id, player] : realm.world.players) {
    if (player.profile.alliance != alliance.id) continue;
    alliance.members.push_back(Json::parse(to_json(id)));
    alliance.power += power_of(realm, player);
    ++alliance.quantity;
  }
  return alliance;
}

JsonObject info_of(Realm& realm, Id id, JsonObject otherwise) {
  const Alliance* alliance = realm.world.alliances.get(id);
  return alliance ? success().set("clan", described(realm, *alliance)) : otherwise;
}

/// Those whose name holds the text, the strongest first.
std::vector<Alliance> ranking(Realm& realm, std::string_view part_of_name = "") {
  std::vector<Alliance> found;
  for (const auto& [id, alliance] : realm.world.alliances) {
    if (alliance.name.find(part_of_name) != std::string::npos) found.push_back(described(realm, alliance));
  }
  std::ranges::stable_sort(found, std::greater(), &Alliance::power);
  return found;
}

}  // namespace

void add_alliance_handlers(Routes& routes) {
  const auto& clan = routes.cgi.clan;
  routes.on(clan.info, [](Call& call, Player&) { return info_of(call.realm, call.suffix_number(), refusal()); });
  routes.on(clan.myinfo,
            [](Call& call, Player& player) { return info_of(call.realm, player.profile.alliance, success()); });
  routes.on(clan.top, [](Call& call, Player&) { return success().set("top", ranking(call.realm)); });
  routes.on(clan.find,
            [](Call& call, Player&) { return success().set("clans", ranking(call.realm, call.text("name"))); });
}

}  // namespace brisolt::server
