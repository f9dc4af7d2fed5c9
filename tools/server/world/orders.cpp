/*
 * Checks a player's orders and turns them into marches or stays. Most go through `set_out`, which
 * refuses busy or tiny armies, settles any digging and starts the march; what happens on arrival
 * is decided elsewhere from the state given here. The attacks give up the shield and alert the
 * victim only once the army is really under way.
 */
#include "server/world/orders.h"

#include "server/players/holdings.h"
#include "server/world/armies.h"
#include "server/world/mining.h"
#include "server/world/targets.h"
#include "server/world/terrain.h"

namespace brisolt::server {
namespace {

constexpr Amount fewest_soldiers = 10;

// An army that fights or flees cannot be redirected until that has ended.
bool takes_orders(const FieldArmy& army) { return army.state != ArmyState::BATTLE && army.state != ArmyState::ESCAPE; }

bool set_out(Realm& realm, FieldArmy& army, ArmyState state, Point to, Id target = 0) {
  if (!takes_orders(army)) return false;
  if (army.chunk.total() < fewest_soldiers) {
    realm.push(army.owner, "army_limit", JsonObject().set("min", fewest_soldiers));
    return false;
  }
  // All refusals come before this line, so a rejected order leaves a digging army at work. It must
  // also precede `march`, because the yield is settled only while the army is still in its mining
  // state.
  stop_mining(realm, army);
  march(realm, army, state, to, target);
  return true;
}

/// Who attacks a player gives up the own shield.
void declare_war(Realm& realm, const FieldArmy& attacker, Id victim, std::string_view alarm) {
  // Called only after `set_out` has succeeded; otherwise a refused attack would cost the player
  // the shield.
  realm.world.owner_of(attacker).bonus.erase(std::string(shield_bonus));
  realm.push(victim, alarm);
}

bool attack_army(Realm& realm, FieldArmy& army, const FieldArmy& foe) {
  if (!may_attack(realm, army, foe)) return false;
  if (!set_out(realm, army, ArmyState::MOVE_TO_ATTACK, motion_of(realm, foe).position, foe.id)) return false;
  declare_war(realm, army, foe.owner, "alarm_army");
  return true;
}

bool attack_site(Realm& realm, FieldArmy& army, const Site& site) {
  if (!may_attack(realm, army, site)) return false;
  // Looked up before the army leaves. A free mine has no miner, so attacking it alarms nobody and
  // leaves the shield in place.
  const FieldArmy* miner = miner_of(realm, site.id);
  // Rebels get a state of their own, though both states are handled alike on arrival.
  const auto state = site.type == SiteType::rebels ? ArmyState::MOVE_TO_ATTACK_NPC_DYN : ArmyState::MOVE_TO_ATTACK;
  if (!set_out(realm, army, state, motion_of(site, realm.now()).position, site.id)) return false;
  if (miner) declare_war(realm, army, miner->owner, "alarm_army");
  return true;
}

}  // namespace

bool order_move(Realm& realm, FieldArmy& army, Point to) {
  return is_in_the_world(to) && set_out(realm, army, ArmyState::WALK, to);
}

bool order_attack(Realm& realm, FieldArmy& army, Id target) {
  // Armies are looked up first; an id that matches one is never tried as a site, even if the
  // attack is refused.
  if (const FieldArmy* foe = realm.world.armies.get(target)) return attack_army(realm, army, *foe);
  const Site* site = find_site(realm, target);
  return site && attack_site(realm, army, *site);
}

bool order_siege(Realm& realm, FieldArmy& army, Id castle) {
  const Player* victim = realm.world.players.get(castle);
  if (!victim || !may_attack(realm, army, *victim)) return false;
  if (!set_out(realm, army, ArmyState::MOVE_TO_ATTACK_CITY, victim->castle, castle)) return false;
  declare_war(realm, army, castle, "alarm_city");
  return true;
}

bool order_reinforce(Realm& realm, FieldArmy& army, Id castle) {
  const Player* host = realm.world.players.get(castle);
  // `set_out` stands last in the chain, so the army moves only when every other condition holds.
  // The host must be an ally other than the army's owner.
  return host && host->id != army.owner && host->is_ally_of(realm.world.owner_of(army)) &&
         set_out(realm, army, ArmyState::MOVE_TO_REINFORCE, host->castle, castle);
}

bool order_home(Realm& realm, FieldArmy& army) {
  // An army in `DEFENSE` is at home already. The minimum of soldiers is not asked for here, so
  // that a shrunken army can still return.
  if (!takes_orders(army) || army.state == ArmyState::DEFENSE) return false;
  stop_mining(realm, army);
  head_home(realm, army);
  return true;
}

bool order_gather(Realm& realm, FieldArmy& army) {
  const Player& leader = realm.world.owner_of(army);
  // Only an idle army can call others, and only if its owner belongs to an alliance; 0 means none.
  if (army.state != ArmyState::IDLE || leader.profile.alliance == 0) return false;
  stay(realm, army, ArmyState::GATHERING);
  realm.push(leader.id, "gathering", success());
  for (const auto& [id, player] : realm.world.players) {
    // The leader has had a plain confirmation above; the allies get the army's id as well, which
    // `order_join` needs.
    if (id == leader.id || !player.is_ally_of(leader)) continue;
    realm.push(id, "gathering", success().set("id", army.id).set("name", leader.profile.nickName));
  }
  return true;
}

bool order_join(Realm& realm, FieldArmy& army, Id leader) {
  const FieldArmy* head = realm.world.armies.get(leader);
  // The march goes to the leader's own destination. Whether joining is still allowed is checked
  // again on arrival.
  return head && may_join(realm, army, *head) && set_out(realm, army, ArmyState::MOVE_TO_GATHERING, head->to, leader);
}

// The state is checked first, so an army outside a group is not sent home by this order.
bool order_quit_group(Realm& realm, FieldArmy& army) { return army.state == in_group && order_home(realm, army); }

}  // namespace brisolt::server
