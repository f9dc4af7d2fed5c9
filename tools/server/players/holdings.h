#pragma once

#include <string_view>

#include "server/realm.h"

namespace brisolt::server {

/// The bonus that keeps attackers from a castle.
inline constexpr std::string_view shield_bonus = "def_city";

/// Takes all of it, or nothing when the player is short of any.
[[nodiscard]] bool pay(Player& player, const Resources& cost);
[[nodiscard]] bool take_item(Player& player, ItemId item, Amount count = 1);

template <typename Key>
void add(Table<Key, Amount>& stock, const Table<Key, Amount>& gain) {
  for (const auto& [key, amount] : gain) stock[key] += amount;
}

/// Tells the player of a new level.
void gain_experience(Realm& realm, Player& player, Amount exp);

/// A bonus that is running already is made longer.
void grant_bonus(Player& player, std::string_view name, double value, Millis now, Millis duration);
void drop_ended_bonuses(Player& player, Millis now);
/// 1.25 for 25 percent, from timed bonuses and worn things together.
double bonus_factor(const Realm& realm, const Player& player, std::string_view kind);
bool is_shielded(const Player& player, Millis now);

Amount power_of(const Reference& reference, const UnitCounts& units);
/// Of the buildings, the garrison and the armies.
Amount power_of(Realm& realm, const Player& player);

}  // namespace brisolt::server
