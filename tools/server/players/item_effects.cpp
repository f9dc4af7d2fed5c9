/*
 * Turns one used item into a change of the realm. Potions and the salute have cases of their own;
 * any other id is looked up among the timed bonuses and then among the VIP gifts. The helpers test
 * before they change, and a false means that nothing was done. Moving a castle is a separate path
 * with the same rule: its checks come before the first write.
 */
#include "server/players/item_effects.h"

#include <algorithm>

#include "server/players/holdings.h"
#include "server/players/vip.h"
#include "server/tables/item_ids.h"
#include "server/wire/army_messages.h"
#include "server/world/armies.h"
#include "server/world/combat.h"
#include "server/world/sites.h"
#include "server/world/terrain.h"

namespace brisolt::server {
namespace {

struct TimedBonus {
  ItemId item;
  std::string_view bonus;
  double value;
  Millis duration;
};

// The three shields share one bonus name, so a second shield lengthens the first instead of
// standing beside it. moveArmy_50 and moveArmy are separate names and run side by side.
constexpr TimedBonus timed_bonuses[] = {
    {10, shield_bonus, 1, 8 * hour},       {11, shield_bonus, 1, day},
    {12, shield_bonus, 1, 3 * day},        {50, "moveArmy_50", 50, hour},
    {51, "attackArmy_25", 25, hour},       {52, "attackArmy_50", 50, hour},
    {53, "attackArmy_100", 100, hour},     {54, "protectedArmy_25", 25, hour},
    {55, "protectedArmy_50", 50, hour},    {56, "protectedArmy_100", 100, hour},
    {1000, "resourceCollection", 25, day}, {1001, "foodProduction", 25, day},
    {1002, "hiringSoldiers", 25, day},     {1003, "attackArmy", 15, day},
    {1004, "protectedArmy", 15, day},      {1005, "hospitalAmount", 25, day},
    {1006, "moveArmy", 25, day},
};

struct VipGift {
  ItemId item;
  Amount points;
  Millis duration;
};

// Each row gives either time or points and leaves the other 0, which add_vip takes as no change to
// it.
constexpr VipGift vip_gifts[] = {{20, 0, day},  {21, 0, 7 * day}, {22, 0, 30 * day}, {122, 100, 0},
                                 {123, 500, 0}, {124, 2500, 0},   {125, 10'000, 0}};

constexpr Amount small_potion_heals = 100;
constexpr Amount medium_potion_heals = 500;
constexpr Millis fireworks = 20 * second;

bool heal_army(Realm& realm, const Player& player, Id target, Amount most) {
  FieldArmy* army = realm.world.own_army(player.id, target);
  if (!army || heal(*army, most) == 0) return false;
  realm.push(player.id, "update_pwr");
  return true;
}

/// A fleeing army halts and takes orders again.
bool rally_army(Realm& realm, const Player& player, Id target) {
  FieldArmy* army = realm.world.own_army(player.id, target);
  if (!army || army->state != ArmyState::ESCAPE) return false;
  stay(realm, *army, ArmyState::IDLE);
  return true;
}

bool start_bonus(Player& player, ItemId id, Millis now) {
  const auto timed = std::ranges::find(timed_bonuses, id, &TimedBonus::item);
  if (timed == std::end(timed_bonuses)) return false;
  grant_bonus(player, timed->bonus, timed->value, now, timed->duration);
  // Read after the grant, so that the key is the one the bonus has once it is started or
  // lengthened.
  if (id >= item::first_artefact) player.items.artifact[id] = player.bonus.of(timed->bonus).key;
  return true;
}

bool raise_vip(Player& player, ItemId id, Millis now) {
  const auto gift = std::ranges::find(vip_gifts, id, &VipGift::item);
  if (gift == std::end(vip_gifts)) return false;
  add_vip(player, gift->points, now, gift->duration);
  return true;
}

}  // namespace

bool apply_item(Realm& realm, Player& player, const ItemUse& use) {
  switch (use.item) {
    case item::potion_heal_s: return heal_army(realm, player, use.target, small_potion_heals);
    case item::potion_heal_m: return heal_army(realm, player, use.target, medium_potion_heals);
    case item::potion_morale: return rally_army(realm, player, use.target);
    // Counts from now and does not add up: a second salute 5 seconds after the first ends 25
    // seconds after it.
    case item::salute: player.salutes_until = realm.now() + fireworks; return true;
    default: return start_bonus(player, use.item, realm.now()) || raise_vip(player, use.item, realm.now());
  }
}

bool teleport_castle(Realm& realm, Player& player, Point place) {
  const std::vector<FieldArmy*> armies = realm.world.armies_of(player.id);
  const auto is_home = [](const FieldArmy* army) { return army->state == ArmyState::DEFENSE; };
  // A player with no armies passes, as all_of is true of an empty list. The bounds are tested
  // first, so that is_free is asked only about places in the world.
  if (!is_in_the_world(place) || !is_free(realm, cell_of(place)) || !std::ranges::all_of(armies, is_home)) return false;

  place_castle(realm.world, player, centre_of(cell_of(place)));
  // An army holds its own copy of the castle's point, so each one at home has to be given the new
  // one.
  for (FieldArmy* army : armies) {
    army->from = army->to = player.castle;
    announce(realm, *army);
  }
  for (FieldArmy* guest : realm.world.armies_at(player.id, ArmyState::REINFORCE_CITY)) head_home(realm, *guest);
  return true;
}

}  // namespace brisolt::server
