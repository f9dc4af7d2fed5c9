/*
 * Serves the world map: the player's own markers, the holders of the big mines, and the figures
 * shown before another player is scouted. Markers are stored by name in the player, and each
 * change to them replies with the full list. The other two handlers only read the world and build
 * their answer for the moment of the request.
 */
#include <cmath>

#include "engine/base/utf8.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "server/tables/resource_table.h"
#include "server/world/espionage.h"
#include "server/world/homeland.h"
#include "server/world/terrain.h"
#include "world/rules/unik_builds.h"

namespace brisolt::server {
namespace {

constexpr std::size_t most_markers = 30;
constexpr std::size_t longest_marker_name = 60;
constexpr int marker_labels = 3;
/// Sent as `success`.
constexpr int too_many_markers = 36;

JsonObject markers(Call&, Player& player) { return success().set("markers", player.markers); }

JsonObject append_marker(Call& call, Player& player) {
  // The text is passed through the decoder before it is checked, so the name that is measured is
  // the very one that is stored.
  const std::string name = utf8::encode(utf8::decode(call.text("text")));
  const auto label = call.number("label");
  const Point place{parse_number(call.text("x")).value_or(-1), parse_number(call.text("y")).value_or(-1)};
  if (name.empty() || utf8::length(name) > longest_marker_name) return refusal();
  if (label < 1 || label > marker_labels || !is_in_the_world(place)) return refusal();
  // A full list still accepts a name that it already has, because that replaces the marker and
  // adds none.
  if (player.markers.size() >= most_markers && !player.markers.contains(name)) {
    return JsonObject().set("success", too_many_markers);
  }
  player.markers[name] = {static_cast<int>(label), place.x, place.y};
  return markers(call, player);
}

JsonObject remove_marker(Call& call, Player& player) {
  return player.markers.erase(call.text("text")) > 0 ? markers(call, player) : refusal();
}

JsonObject big_mine_holders(Call& call, Player&) {
  const World& world = call.realm.world;
  std::vector<std::string> flags, aliases;
  for (std::size_t index = 0; index < ar_mining.size(); ++index) {
    const Alliance& holder = world.alliance_of(world.sites.of(big_mine_id(index)).holder);
    // A mine without a holder still gets a "0" in both lists, so that each index keeps matching
    // its mine.
    flags.push_back(holder.id != 0 ? holder.flag : "0");
    aliases.push_back(holder.id != 0 ? holder.alias : "0");
  }
  return success().set("flags", flags).set("alias", aliases);
}

// Power, armies and resources are those of the player named in the request, while the scouts
// belong to the player who asks.
JsonObject explore(Call& call, Player& player) {
  Realm& realm = call.realm;
  const Player* owner = realm.world.players.get(call.suffix_number());
  if (!owner) return refusal();

  std::vector<Amount> armies;
  for (const FieldArmy* army : realm.world.armies_of(owner->id))
    armies.push_back(power_of(realm.reference, army->chunk));
  // Each resource counts by its worth in the table, summed as a fraction and rounded only in the
  // reply.
  double worth = 0;
  for (const auto& kind : resource_table) worth += kind.worth * static_cast<double>(owner->res.of(kind.key));
  std::vector<JsonObject> slots;
  for (const Scout& scout : scouts_of(realm, player)) {
    if (slots.size() == 2) break;
    // A scout can be sent only when it is idle and has action points left.
    const bool free = scout.state == ScoutState::idle && scout.ap > 0;
    slots.push_back(JsonObject().set("exist", true).set("free", free).set("ap", scout.ap).set("id", scout.id));
  }
  // The reply holds exactly two slots: further scouts are cut off above, and missing ones are
  // filled in here as not existing.
  while (slots.size() < 2)
    slots.push_back(JsonObject().set("exist", false).set("free", false).set("ap", 0).set("id", 0));

  return success()
      .set("plac", power_of(realm.reference, owner->units))
      .set("arms", armies)
      .set("rss_cost", std::llround(worth))
      .set("scouts", slots)
      .set("target", owner->id);
}

}  // namespace

void add_map_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.marker.get, markers);
  routes.on(cgi.marker.append, append_marker);
  routes.on(cgi.marker.remove, remove_marker);
  routes.on(cgi.users.get_global_map_mine, big_mine_holders);
  routes.on(cgi.users.exploring, explore);
}

}  // namespace brisolt::server
