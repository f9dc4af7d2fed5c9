/*
 * Decides what an army does when the time of its current activity is over. `advance_armies` picks
 * the due armies and `finish_activity` branches on their state: arrivals turn into a fight, work,
 * a stay or the way home, and a finished fight is handed to the code for armies, castles or sites.
 * Targets are kept as ids and checked again on arrival, because they may have moved, vanished or
 * become forbidden during the march. An order that has lost its sense ends in `head_home`.
 */
#include "server/world/marches.h"

#include <cmath>
#include <utility>
#include <vector>

#include "server/players/holdings.h"
#include "server/world/armies.h"
#include "server/world/combat.h"
#include "server/world/mining.h"
#include "server/world/player_fights.h"
#include "server/world/reports.h"
#include "server/world/site_fights.h"
#include "server/world/targets.h"

namespace brisolt::server {
namespace {

constexpr Millis battle_time = 5 * second;
/// A quarry that is farther away than this when the army arrives is followed.
constexpr double reach = 120;
constexpr Amount beds_without_a_hospital = 1000;

// The bonus also raises the 1000 beds that a castle without a hospital has.
Amount hospital_beds(const Realm& realm, const Player& player) {
  const Building* hospital = player.buildings.named("hospital");
  const auto beds = static_cast<double>(hospital ? hospital->capacity : beds_without_a_hospital);
  return std::llround(beds * bonus_factor(realm, player, "hospitalAmount"));
}

/// The load is handed in at once, so that it is safe whether or not the client asks for it.
void come_home(Realm& realm, FieldArmy& army) {
  Player& owner = realm.world.owner_of(army);
  // The exchange empties the pack while handing it over, so the same load cannot be credited
  // twice.
  add(owner.res, std::exchange(army.backPack, {}));
  heal(army, hospital_beds(realm, owner));
  // Whoever is still wounded after the healing is removed from the army: with 1000 beds and 1300
  // wounded, 1000 return to the ranks and 300 are lost and reported.
  const UnitCounts without_a_bed = std::exchange(army.wounded, {});
  stay(realm, army, ArmyState::DEFENSE);
  realm.push(owner.id, "ARMY_IN_CITY", success().set("army", army.id));
  if (!without_a_bed.empty()) report_lost_wounded(realm, owner, without_a_bed);
}

/// True when the army has gone after a quarry that has moved on.
bool follow(Realm& realm, FieldArmy& army, Point quarry) {
  if (distance(army.to, quarry) <= reach) return false;
  // Marches on with the same state and target, so the next arrival goes through the same checks
  // against the quarry's new place.
  march(realm, army, army.state, quarry, army.target);
  return true;
}

void engage(Realm& realm, FieldArmy& army, FieldArmy& foe) {
  // Must come before the foe's state changes, since `stop_mining` packs the yield only while the
  // state is `COLLECT_RSS`.
  stop_mining(realm, foe);
  stay(realm, foe, ArmyState::BATTLE);
  // Only the attacker gets an end time and the id of its foe, so the fight is settled once, when
  // the attacker falls due.
  stay(realm, army, ArmyState::BATTLE, army.target, battle_time);
  army.foe = foe.id;
}

void reach_site(Realm& realm, FieldArmy& army, const Site& site) {
  // Comes first because sites can move. After that a ruin is entered without a fight, a mine is
  // fought over only if somebody works it, and every other site means battle.
  if (follow(realm, army, motion_of(site, realm.now()).position)) return;
  if (site.type == SiteType::ruin) return stay(realm, army, ArmyState::IN_LAIR, site.id);
  if (site.type != SiteType::mine) return stay(realm, army, ArmyState::BATTLE, site.id, battle_time);
  if (FieldArmy* miner = miner_of(realm, site.id)) return engage(realm, army, *miner);
  if (!start_mining(realm, army, site)) head_home(realm, army);
}

void reach_target(Realm& realm, FieldArmy& army) {
  FieldArmy* foe = realm.world.armies.get(army.target);
  const Site* site = find_site(realm, army.target);
  // The id may belong to an army or a site. An army that may no longer be attacked is not
  // followed, and without a permitted site under that id the march ends in the way home.
  if (foe && may_attack(realm, army, *foe)) {
    if (!follow(realm, army, motion_of(realm, *foe).position)) engage(realm, army, *foe);
  } else if (site && may_attack(realm, army, *site)) {
    reach_site(realm, army, *site);
  } else {
    head_home(realm, army);
  }
}

/// Null when the castle has moved away meanwhile.
const Player* castle_reached(const Realm& realm, const FieldArmy& army) {
  const Player* player = realm.world.players.get(army.target);
  // The positions must match exactly; a castle that has moved at all no longer counts as reached.
  return player && player->castle == army.to ? player : nullptr;
}

void begin_siege(Realm& realm, FieldArmy& army) {
  const Player* victim = castle_reached(realm, army);
  if (!victim || !may_attack(realm, army, *victim)) return head_home(realm, army);
  stay(realm, army, ArmyState::BATTLE, army.target, battle_time);
}

void reinforce(Realm& realm, FieldArmy& army) {
  if (!castle_reached(realm, army)) return head_home(realm, army);
  // Read before the loop, so that every member of the group gets the same castle even if `stay`
  // rewrites a target on the way.
  const Id castle = army.target;
  for (FieldArmy* each : group_of(realm, army)) stay(realm, *each, ArmyState::REINFORCE_CITY, castle);
}

void join(Realm& realm, FieldArmy& army) {
  const FieldArmy* leader = realm.world.armies.get(army.target);
  if (!leader || !may_join(realm, army, *leader)) return head_home(realm, army);
  stay(realm, army, in_group, army.target);
}

void finish_battle(Realm& realm, FieldArmy& army) {
  // The foe is asked for before the target, because an army that fights a miner has the mine as
  // its target as well.
  if (FieldArmy* foe = realm.world.armies.get(army.foe)) return finish_army_fight(realm, army, *foe);
  if (Player* victim = realm.world.players.get(army.target)) return finish_siege(realm, army, *victim);
  Site* site = find_site(realm, army.target);
  // The site may have been put to rest by someone else while the battle ran; then there is nothing
  // left to win.
  if (site && !is_resting(*site, realm.now())) return finish_site_fight(realm, army, *site);
  head_home(realm, army);
}

void finish_work(Realm& realm, FieldArmy& army) {
  const Site* site = find_site(realm, army.target);
  // The loot is taken while the army still has its target. `stop_mining` after it does nothing for
  // an army that comes from a lair.
  if (site && site->type == SiteType::lair) loot_lair(realm, army, *site);
  stop_mining(realm, army);
  head_home(realm, army);
}

void finish_activity(Realm& realm, FieldArmy& army) {
  switch (army.state) {
    case ArmyState::BACK_HOME:
    case ArmyState::ESCAPE: return come_home(realm, army);
    case ArmyState::MOVE_TO_ATTACK:
    case ArmyState::MOVE_TO_ATTACK_NPC_DYN: return reach_target(realm, army);
    case ArmyState::MOVE_TO_ATTACK_CITY: return begin_siege(realm, army);
    case ArmyState::MOVE_TO_REINFORCE: return reinforce(realm, army);
    case ArmyState::MOVE_TO_GATHERING: return join(realm, army);
    case ArmyState::BATTLE: return finish_battle(realm, army);
    case ArmyState::COLLECT_RSS:
    case ArmyState::IN_LAIR: return finish_work(realm, army);
    // Any other march that ends, such as a plain walk, leaves the army standing idle.
    default: return stay(realm, army, ArmyState::IDLE);
  }
}

}  // namespace

void advance_armies(Realm& realm) {
  // An `until` of 0 means that the activity has no end, so such an army is never due.
  const auto is_due = [&](const FieldArmy& army) { return army.until != 0 && army.until <= realm.now(); };
  // Those that stand, the most, cost nothing here.
  for (const Id id : realm.world.army_index.due(realm.world.armies, realm.now())) {
    // One that finished before it may have taken this one along.
    if (FieldArmy* army = realm.world.armies.get(id); army && is_due(*army)) finish_activity(realm, *army);
  }
}

}  // namespace brisolt::server
