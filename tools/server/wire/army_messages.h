#pragma once

#include <vector>

#include "core/state/army.h"
#include "server/realm.h"

namespace brisolt::server {

/// An army as its owner's client keeps it.
Army client_army(const Realm& realm, const FieldArmy& army);
std::vector<Army> client_armies(Realm& realm, const Player& player);

/// Tells the owner that the army has changed.
void announce(Realm& realm, const FieldArmy& army);

/// The answer to `connect`.
JsonObject connect_message(Realm& realm, const Player& player);

}  // namespace brisolt::server
