#pragma once

#include <optional>
#include <string_view>

#include "server/realm.h"

namespace brisolt::server {

/// The most sorties that a scout can save up.
inline constexpr int most_sortie_points = 6;

/// A player's scouts: two, which a castle gets at its first look at them.
std::vector<Scout>& scouts_of(Realm& realm, Player& player);

/// What the next upgrade of a skill costs in the scout's experience.
Amount upgrade_cost(const Scout& scout, int skill);

/// The state of a sortie of that order word, if it is one.
std::optional<ScoutState> sortie_of(std::string_view order);

/// Sends the scout against the castle. False when it cannot go.
bool send_scout(Realm& realm, Player& player, Scout& scout, Player& target, ScoutState sortie);

/// Ends the sorties, rests and waits that are over, and gives back sortie points.
void advance_scouts(Realm& realm);

}  // namespace brisolt::server
