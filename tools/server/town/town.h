#pragma once

#include <string_view>

#include "server/realm.h"

namespace brisolt::server {

/// A finished building at rest.
Building& add_building(Realm& realm, Player& player, int slot, std::string_view kind, int level);

/// Ends the work whose time has come. It runs every second, and before each of the player's requests. All that is to
/// happen later is read from the records here, and so outlives a restart.
void advance_town(Realm& realm, Player& player);

}  // namespace brisolt::server
