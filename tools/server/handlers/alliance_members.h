#pragma once

// What the alliance's two files of handlers share: whose alliance it is, and their rank in it.

#include <optional>

#include "alliance/rules/roles.h"
#include "server/routes.h"

namespace brisolt {

struct Alliance;

namespace server {

struct Player;
struct Realm;

/// Null outside an alliance.
Alliance* own_alliance(Realm& realm, const Player& player);
/// The player's rank in their alliance, if they are in one.
std::optional<Rank> own_rank(Realm& realm, const Player& player);

/// The science, its store and the donations to it.
void add_alliance_science_handlers(Routes& routes);

}  // namespace server
}  // namespace brisolt
