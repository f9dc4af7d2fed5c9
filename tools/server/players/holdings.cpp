#include "server/players/holdings.h"

#include "economy/rewards/rules/gift_gains.h"

#include <algorithm>
#include <cmath>

namespace brisolt::server {

bool pay(Player& player, const Resources& cost) {
  const auto has = [&](const auto& price) { return player.res.of(price.first) >= price.second; };
  if (!std::ranges::all_of(cost, has)) return false;
  for (const auto& [key, amount] : cost) player.res[key] -= amount;
  return true;
}

bool take_item(Player& player, ItemId item, Amount count) {
  ItemCounts& items = player.items.items;
  if (count < 1 || items.of(item) < count) return false;
  if ((items[item] -= count) == 0) items.erase(item);
  return true;
}

void gain_experience(Realm& realm, Player& player, Amount exp) {
  Profile& profile = player.profile;
  profile.exp += exp;
  // A level's row holds the experience at which it is left, as the client reads it.
  const int reached = level_of_experience(realm.reference.levels, profile.exp);
  while (reached > profile.level) {
    ++profile.level;
    ++player.skills.sp_free;
    realm.push(player.id, "new_user_lvl", JsonObject().set("level", profile.level));
  }
}

void grant_bonus(Player& player, std::string_view name, double value, Millis now, Millis duration) {
  Bonus& bonus = player.bonus[std::string(name)];
  bonus = {.key = std::max(bonus.key, now) + duration, .value = value};
}

void drop_ended_bonuses(Player& player, Millis now) {
  std::erase_if(player.bonus, [&](const auto& entry) { return entry.second.key <= now; });
  std::erase_if(player.items.artifact, [&](const auto& entry) { return entry.second <= now; });
}

double bonus_factor(const Realm& realm, const Player& player, std::string_view kind) {
  return 1 + (player.bonus.sum_of(kind) + realm.reference.worn_bonus(player.things, kind)) / 100;
}

bool is_shielded(const Player& player, Millis now) { return player.bonus.of(shield_bonus).key > now; }

Amount power_of(const Reference& reference, const UnitCounts& units) {
  Amount power = 0;
  for (const auto& [id, count] : units) {
    if (const UnitRow* unit = reference.unit(id)) power += count * std::llround(unit->power);
  }
  return power;
}

Amount power_of(Realm& realm, const Player& player) {
  constexpr Amount power_per_building_level = 50;
  Amount power = power_of(realm.reference, player.units);
  for (const FieldArmy* army : realm.world.armies_of(player.id)) power += power_of(realm.reference, army->chunk);
  for (const auto& [id, building] : player.buildings) power += building.level * power_per_building_level;
  return power;
}

}  // namespace brisolt::server
