#pragma once

#include "server/realm.h"

namespace brisolt::server {

// What a player can tell an army. Each gives false, and changes nothing, when the order cannot be carried out.

bool order_move(Realm& realm, FieldArmy& army, Point to);
/// The target is a site or an army. A mine is worked and a ruin is hidden in.
bool order_attack(Realm& realm, FieldArmy& army, Id target);
bool order_siege(Realm& realm, FieldArmy& army, Id castle);
bool order_reinforce(Realm& realm, FieldArmy& army, Id castle);
bool order_home(Realm& realm, FieldArmy& army);
bool order_gather(Realm& realm, FieldArmy& army);
bool order_join(Realm& realm, FieldArmy& army, Id leader);
bool order_quit_group(Realm& realm, FieldArmy& army);

}  // namespace brisolt::server
