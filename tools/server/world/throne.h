#pragma once

#include "server/realm.h"

namespace brisolt::server {

/// The title ids: the emperor first, then the four lesser titles.
inline constexpr int emperor = 1;
inline constexpr int last_title = 5;

/// In the veteran's world the home alliance holds the throne, and the rival held it before.
void seat_throne(Realm& realm);

/// The effects of the titles that the player holds, under "effect101" to "effect105".
Bonuses title_effects(const Realm& realm, const Player& player);

}  // namespace brisolt::server
