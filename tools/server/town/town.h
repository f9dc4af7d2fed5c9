#pragma once

#include <string_view>

#include "core/state/config.h"
#include "server/realm.h"

namespace brisolt::server {

/// A finished building at rest.
Building& add_building(Realm& realm, Player& player, int slot, std::string_view kind, int level);

/// As much of the player as the formulas that the client shares look at.
Config config_of(const Player& player);

/// Gives a building the figures of its level, and the state in which its kind waits.
void put_to_rest(const Reference& reference, Building& building, Seconds since);
void start_work(Building& building, BuildingState work, Seconds now, Seconds duration);
/// Ends the building's work if its time has come. True when that was a construction or an upgrade.
bool settle(const Realm& realm, Building& building);

/// Ends the work whose time has come. It runs every second, and before each of the player's requests. All that is to
/// happen later is read from the records here, and so outlives a restart.
void advance_town(Realm& realm, Player& player);

}  // namespace brisolt::server
