#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

JsonObject get(Call& call, Player& player) {
  const Building* building = player.buildings.get(call.suffix_number());
  return building ? success().set("building", *building).set("resources", player.res) : refusal();
}

}  // namespace

void add_building_handlers(Routes& routes) { routes.on(routes.cgi.building.get, get); }

}  // namespace brisolt::server
