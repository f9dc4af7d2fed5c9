#pragma once

#include "server/routes.h"

namespace brisolt::server {

/// For a request whose path ends with the id of one of the player's buildings. Any other id is refused.
inline Routes::Handler on_building(JsonObject (*handler)(Call&, Player&, Building&)) {
  return [handler](Call& call, Player& player) {
    Building* building = player.buildings.get(call.suffix_number());
    return building ? handler(call, player, *building) : refusal();
  };
}

inline JsonObject building_reply(const Player& player, const Building& building) {
  return success().set("building", building).set("resources", player.res);
}

}  // namespace brisolt::server
