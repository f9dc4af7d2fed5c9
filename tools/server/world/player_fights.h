#pragma once

#include "server/realm.h"

namespace brisolt::server {

// Each decides a fight between players, reports it to all who took part and sends the armies on.

void finish_army_fight(Realm& realm, FieldArmy& army, FieldArmy& foe);
void finish_siege(Realm& realm, FieldArmy& army, Player& victim);

}  // namespace brisolt::server
