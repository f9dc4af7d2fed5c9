/*
 * Answers whether an army may attack a site, another army or a player, or join a group. Allies are
 * spared in each attack check, and only an ally's group may be joined.
 */
#include "server/world/targets.h"

#include "server/players/holdings.h"
#include "server/world/armies.h"
#include "server/world/mining.h"

namespace brisolt::server {

bool may_attack(Realm& realm, const FieldArmy& army, const Site& site) {
  if (site.type == SiteType::big_mine || is_resting(site, realm.now())) return false;
  if (site.pupil != 0 && site.pupil != army.owner) return false;
  // An army mining there decides the matter alone, whoever holds the site. Without a miner, a site
  // with no known holder is open to attack.
  if (const FieldArmy* miner = miner_of(realm, site.id)) return may_attack(realm, army, *miner);
  const Player* holder = realm.world.players.get(site.holder);
  return !holder || !holder->is_ally_of(realm.world.owner_of(army));
}

bool may_attack(const Realm& realm, const FieldArmy& army, const FieldArmy& foe) {
  return is_in_the_open(foe) && !realm.world.owner_of(foe).is_ally_of(realm.world.owner_of(army));
}

bool may_attack(const Realm& realm, const FieldArmy& army, const Player& victim) {
  return !is_shielded(victim, realm.now()) && !victim.is_ally_of(realm.world.owner_of(army));
}

bool may_join(Realm& realm, const FieldArmy& army, const FieldArmy& leader) {
  constexpr std::size_t most_followers = 6;
  World& world = realm.world;
  // With five followers a sixth may still join. An army that has followers of its own may not.
  return leader.state == ArmyState::GATHERING && leader.id != army.id &&
         world.owner_of(leader).is_ally_of(world.owner_of(army)) &&
         world.armies_at(leader.id, in_group).size() < most_followers && world.armies_at(army.id, in_group).empty();
}

}  // namespace brisolt::server
