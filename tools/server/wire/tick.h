#pragma once

#include <string>

#include "server/realm.h"

namespace brisolt::server {

/// What stands and moves in the zone, and always the viewer's own castle and armies.
std::string tick_message(Realm& realm, const Player& viewer, const Bounds& zone);

}  // namespace brisolt::server
