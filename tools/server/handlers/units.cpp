// The units at home.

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

}  // namespace

void add_unit_handlers(Routes& routes) { routes.on(routes.cgi.units.deleteUnits, delete_units); }

}  // namespace brisolt::server
