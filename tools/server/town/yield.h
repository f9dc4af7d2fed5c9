#pragma once

#include <vector>

#include "server/realm.h"

namespace brisolt::server {

/// What each big mine adds to the guilds of the alliance that holds it, in percent.
inline constexpr int big_mine_percent = 10;

/// The kinds of the big mines that the player or an ally holds.
std::vector<int> held_mines(const World& world, const Player& player);

/// What a farm or a guild has gathered since its cycle began, up to what its stores hold. Nothing for other kinds.
Resources harvest(Realm& realm, const Player& player, const Building& building);

/// The content of the garden's chest.
Resources garden_gift(Realm& realm, const Player& player);

}  // namespace brisolt::server
