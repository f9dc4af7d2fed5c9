// The units at home.

#include "core/state/reference.h"
#include "military/rules/army_limits.h"
#include "military/rules/recruiting.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"

namespace brisolt::server {
namespace {

/// Sends home that many units of one kind, for half of what they cost.
JsonObject delete_units(Call& call, Player& player) {
  const UnitRow* unit = call.realm.reference.unit(static_cast<UnitId>(call.number("unit")));
  const Amount quantity = call.number("quantity");
  if (!unit || quantity < 1 || quantity > player.units.of(unit->id)) return refusal();

  player.units[unit->id] -= quantity;
  if (player.units[unit->id] == 0) player.units.erase(unit->id);
  add(player.res, dismissal_refund(*unit, quantity));
  return success().set("units", player.units).set("resources", player.res);
}

/// The most units that one army of the player may hold.
Amount army_capacity(const Realm& realm, const Player& player) {
  const Building* centre = player.buildings.named("militarycenter");
  const UpgradeRow* row = centre ? realm.reference.upgrade(centre->name, centre->level) : nullptr;
  return row ? row->max_units : get_max(0);
}

/// Units go between the garrison and an army that stands in the town.
JsonObject move_units(Call& call, Player& player, bool to_army) {
  FieldArmy* army = call.realm.world.own_army(player.id, call.suffix_number());
  const auto unit = static_cast<UnitId>(call.number("unit"));
  const Amount quantity = call.number("quantity");
  const bool at_home = army && (army->state == ArmyState::DEFENSE || army->state == ArmyState::FREEZE_IN_TOWN);
  if (!at_home || quantity < 1 || !call.realm.reference.unit(unit)) return refusal();

  UnitCounts& from = to_army ? player.units : army->chunk;
  UnitCounts& to = to_army ? army->chunk : player.units;
  if (from.of(unit) < quantity) return refusal();
  if (to_army && army->chunk.total() + quantity > army_capacity(call.realm, player)) return refusal();
  from[unit] -= quantity;
  if (from[unit] == 0) from.erase(unit);
  to[unit] += quantity;
  return success().set("units", player.units);
}

}  // namespace

void add_unit_handlers(Routes& routes) {
  const auto& units = routes.cgi.units;
  routes.on(units.deleteUnits, delete_units);
  routes.on(units.moveToArmy, [](Call& call, Player& player) { return move_units(call, player, true); });
  routes.on(units.moveToParade, [](Call& call, Player& player) { return move_units(call, player, false); });
}

}  // namespace brisolt::server
