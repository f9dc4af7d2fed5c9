#pragma once

#include "server/realm.h"
#include "server/tables/item_ids.h"

namespace brisolt::server {

/// What a lair's search or a beaten site gives.
Resources spoils_of(const Site& site);
/// One of them is found, now and then, where a site is beaten, and always where a lair is searched.
inline constexpr ItemId finds[] = {item::potion_heal_s, item::boost_b5, item::boost_r5, item::chest_1};

/// Decides the fight of an army and its group against a site, reports it and sends them on.
void finish_site_fight(Realm& realm, FieldArmy& army, Site& site);

/// Ends the search of a lair that the army has taken.
void loot_lair(Realm& realm, FieldArmy& army, const Site& lair);

}  // namespace brisolt::server
