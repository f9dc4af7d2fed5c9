#pragma once

#include "server/realm.h"

namespace brisolt::server {

struct BotPlaces {
  Point enemy;
  Point enemy_post;
  Point ally;
  Point ally_post;
  Point shielded;
  Point members;  ///< Further off, where the friendly alliance's other members and two more alliances live.
};

/// Three neighbours and their two alliances. Gives the enemy's id.
Id create_bots(Realm& realm, const BotPlaces& places);

/// Makes their losses good and sends their armies back to their posts.
void tend_bots(Realm& realm);

}  // namespace brisolt::server
