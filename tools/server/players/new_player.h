#pragma once

#include <string>

#include "server/realm.h"

namespace brisolt::server {

/// A player with a castle and nothing else.
Player& found_castle(Realm& realm, std::string name, Point place, int castle_level);
FieldArmy& raise_army(Realm& realm, const Player& player, UnitCounts troops);

/// A player with a `did`, near the other castles, equipped as the server's options say.
Player& create_account(Realm& realm);

}  // namespace brisolt::server
