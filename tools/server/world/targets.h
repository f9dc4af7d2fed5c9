#pragma once

#include "server/realm.h"

namespace brisolt::server {

// What an army may go for. It is asked when the order is given, and again on arrival.

bool may_attack(Realm& realm, const FieldArmy& army, const Site& site);
bool may_attack(const Realm& realm, const FieldArmy& army, const FieldArmy& foe);
bool may_attack(const Realm& realm, const FieldArmy& army, const Player& victim);
bool may_join(Realm& realm, const FieldArmy& army, const FieldArmy& leader);

}  // namespace brisolt::server
