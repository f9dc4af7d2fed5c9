/*
 * Builds the message that shows one viewer a zone of the map. Castles, armies with their battles,
 * and sites are gathered in turn into a single list of records, each under its own rule of
 * visibility.
 */
#include "server/wire/tick.h"

#include "server/wire/map_record.h"
#include "server/world/armies.h"

namespace brisolt::server {
namespace {

bool is_seen(Realm& realm, const Player& viewer, const Site& site) {
  // A site with a pupil is hidden from other players.
  if (site.pupil != 0 && site.pupil != viewer.id) return false;
  // A mine vanishes while it rests, whereas a stronghold stays in view and reports its rest.
  if (site.type == SiteType::mine) return !is_resting(site, realm.now());
  if (site.type != SiteType::monster && !roams(site)) return true;
  // While creatures fight, the battle's picture shows them.
  return !is_resting(site, realm.now()) && realm.world.armies_at(site.id, ArmyState::BATTLE).empty();
}

}  // namespace

std::string tick_message(Realm& realm, const Player& viewer, const Bounds& zone) {
  std::vector<MapRecord> records;
  for (const auto& [id, player] : realm.world.players) {
    if (id == viewer.id || zone.contains(player.castle)) records.push_back(castle_record(realm, player));
  }
  for (const auto& [id, army] : realm.world.armies) {
    const bool is_near = zone.contains(motion_of(realm, army).position);
    const bool shows = army.state != ArmyState::DEFENSE && army.state != in_group;
    if (army.owner == viewer.id || (is_near && shows)) records.push_back(army_record(realm, army));
    // Even the viewer's own battle has to be near, and a fight without a set end, whose until is
    // 0, gets no record.
    if (is_near && army.state == ArmyState::BATTLE && army.until != 0) records.push_back(battle_record(realm, army));
  }
  for (const Site& site : sites_in(realm, zone)) {
    if (is_seen(realm, viewer, site)) records.push_back(site_record(realm, site));
  }
  return JsonObject().set("action", "tick").set("data", records).to_json();
}

}  // namespace brisolt::server
