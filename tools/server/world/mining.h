#pragma once

#include "server/realm.h"

namespace brisolt::server {

/// The army that works the mine; null while it is free.
FieldArmy* miner_of(Realm& realm, Id mine);

/// It works until it is full or the mine is empty. False when it can take nothing.
bool start_mining(Realm& realm, FieldArmy& army, const Site& mine);
/// Packs what the army has dug so far, if it is digging. The caller gives it something else to do.
void stop_mining(Realm& realm, FieldArmy& army);

}  // namespace brisolt::server
