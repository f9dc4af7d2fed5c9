#pragma once

#include <string_view>

#include "server/realm.h"

namespace brisolt::server {

/// Carries out a socket command of a connected player. A refused one is answered under its own name with `success` 0;
/// an unknown one is ignored. True when one of the player's armies has taken an order.
bool obey_command(Realm& realm, const Player& player, std::string_view action, const Json& data);

}  // namespace brisolt::server
