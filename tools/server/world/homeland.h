#pragma once

#include "server/realm.h"

namespace brisolt::server {

/// The alliance of the friendly neighbour, which a veteran belongs to.
inline constexpr Id home_alliance = 1;
/// The alliance of the hostile neighbour.
inline constexpr Id rival_alliance = 2;

/// The forts, the big mines, and the homeland: the country where new castles stand, with some of everything in reach.
void create_world(Realm& realm);

bool is_in_homeland(Point point);
Point place_for_a_castle(const Realm& realm);

/// The id of the big mine at that place in `ar_mining`, counted from 0.
Id big_mine_id(std::size_t index);

/// Sees to it that two opponents of the tutorial wait by the player's castle.
void provide_tutorial_opponents(Realm& realm, const Player& player);

}  // namespace brisolt::server
