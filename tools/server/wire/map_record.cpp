/*
 * Describes castles, armies, sites and battles as map records for the client. Each public function
 * fills in the identity and a rounded position, then adds the optional fields that suit the
 * object, partly through the helpers for single kinds of site. Moving objects are placed by
 * motion_of at the realm's present time, so a record holds for the moment in which it was made.
 */
#include "server/wire/map_record.h"

#include <cmath>

#include "server/players/holdings.h"
#include "server/world/armies.h"
#include "server/world/mining.h"

namespace brisolt::server {
namespace {

// Sites put the number of their SiteType into the same field of the record, so a new code here
// must differ from those.
enum TypeCode { city_code = 1, army_code = 10, battle_code = 100, city_battle_code = 101 };
/// Of lairs and forts.
enum SiteState { calm = 10, taken = 30 };

// For positions, not for headings: a heading of (0.6, 0.8) would become (1, 1).
Point whole(Point point) { return {std::round(point.x), std::round(point.y)}; }

std::vector<Id> ids_of(const std::vector<FieldArmy*>& armies) {
  std::vector<Id> ids;
  ids.reserve(armies.size());
  for (const FieldArmy* army : armies) ids.push_back(army->id);
  return ids;
}

// A mine without a miner passes 0, and the record then carries an owner of 0 instead of leaving
// the field out. An empty flag does stay out.
void set_owner(MapRecord& record, const World& world, Id player) {
  const Alliance& alliance = world.alliance_of(player);
  record.owner = player;
  record.alliance = alliance.id;
  record.alias = alliance.alias;
  if (!alliance.flag.empty()) record.flag = alliance.flag;
}

void describe_monster(MapRecord& record, const Site& site) {
  record.power = power_left(site);
  // Other monsters send their power alone. A boss repeats the same number as health, beside its
  // full power.
  if (!is_boss(site)) return;
  record.health = power_left(site);
  record.max_health = full_power(site);
}

/// The client walks rebels straight on until their state changes, so the sides of their round take turns with two.
ArmyState rebel_state(Point heading) { return heading.x * heading.y > 0 ? ArmyState::PATROL : ArmyState::WALK; }

void describe_roamer(MapRecord& record, const Site& site, Point heading) {
  // For rebels a heading of (0.6, 0.8) has the product 0.48 and gives PATROL, while (0.6, -0.8)
  // gives WALK, as does a heading along an axis, whose product is 0.
  record.state = static_cast<int>(site.type == SiteType::rebels ? rebel_state(heading) : ArmyState::WALK);
  record.power = power_left(site);
  record.scalar = heading;
  record.speed = roaming_speed;
}

void describe_mine(MapRecord& record, Realm& realm, const Site& site) {
  const FieldArmy* miner = miner_of(realm, site.id);
  // The owner shown is that of the army at work in the mine, not the site's holder.
  set_owner(record, realm.world, miner ? miner->owner : 0);
  record.cur_count = mine_stock(site);
}

void describe_stronghold(MapRecord& record, const Realm& realm, const Site& site) {
  set_owner(record, realm.world, site.holder);
  const bool is_taken = is_resting(site, realm.now());
  record.state = is_taken ? taken : calm;
  // The end of the rest on the server's clock, in whole seconds, not the time left.
  if (is_taken) record.freeze_time = site.rests_until / second;
}

}  // namespace

MapRecord castle_record(Realm& realm, const Player& player) {
  MapRecord record{.id = player.id, .type = city_code, .position = player.castle};
  set_owner(record, realm.world, player.id);
  record.name = player.profile.nickName;
  record.state = 0;
  record.level = player.castle_level();
  record.skin = static_cast<int>(player.bonus.of("skin").value);
  record.shield = is_shielded(player, realm.now());
  record.fire = player.burns_until > realm.now();
  record.salute = player.salutes_until > realm.now();
  record.reinforce = ids_of(realm.world.armies_at(player.id, ArmyState::REINFORCE_CITY));
  return record;
}

MapRecord army_record(Realm& realm, const FieldArmy& army) {
  const Motion motion = motion_of(realm, army);
  MapRecord record{.id = army.id, .type = army_code, .position = whole(motion.position)};
  set_owner(record, realm.world, army.owner);
  record.name = realm.world.owner_of(army).profile.nickName;
  record.state = static_cast<int>(army.state);
  record.power = power_of(realm.reference, army.chunk);
  // The armies gathered under this one, which have its id as their target.
  record.armies = ids_of(realm.world.armies_at(army.id, in_group));
  // In other states target, heading and speed stay absent.
  if (is_tracking(army.state)) {
    record.target = whole(army.to);
    record.scalar = motion.heading;
    record.speed = speed_of(realm, army);
  }
  return record;
}

MapRecord site_record(Realm& realm, const Site& site) {
  const Motion motion = motion_of(site, realm.now());
  MapRecord record{.id = site.id, .type = static_cast<int>(site.type), .position = whole(motion.position)};
  record.kind = site.kind;
  record.level = site.level;
  if (site.type == SiteType::monster) {
    describe_monster(record, site);
  } else if (site.type == SiteType::mine) {
    describe_mine(record, realm, site);
  } else if (roams(site)) {
    describe_roamer(record, site, motion.heading);
  } else {
    // Takes any type not caught above, so a new type of site needs a branch of its own unless it
    // roams or resembles a stronghold.
    describe_stronghold(record, realm, site);
  }
  return record;
}

MapRecord battle_record(Realm& realm, const FieldArmy& attacker) {
  // A target that is a player's id means that a castle is attacked.
  const bool is_siege = realm.world.players.contains(attacker.target);
  MapRecord record{
      .id = attacker.id, .type = is_siege ? city_battle_code : battle_code, .position = whole(attacker.to)};
  record.attack = attacker.id;
  // A foe, where one is set, goes before the target. The battle shares its id with the attacking
  // army's own record, and the type tells the two apart.
  record.defence = attacker.foe != 0 ? attacker.foe : attacker.target;
  const Site* site = find_site(realm, *record.defence);
  if (site && (site->type == SiteType::monster || site->type == SiteType::lair)) record.kind = site->kind;
  return record;
}

}  // namespace brisolt::server
