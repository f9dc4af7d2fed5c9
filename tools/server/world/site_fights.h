#pragma once

#include "server/realm.h"

namespace brisolt::server {

/// Decides the fight of an army and its group against a site, reports it and sends them on.
void finish_site_fight(Realm& realm, FieldArmy& army, Site& site);

/// Ends the search of a lair that the army has taken.
void loot_lair(Realm& realm, FieldArmy& army, const Site& lair);

}  // namespace brisolt::server
