#pragma once

#include "server/realm.h"

namespace brisolt::server {

struct BotPlaces {
  Point enemy;
  Point enemy_post;
  Point ally;
  Point ally_post;
  Point shielded;
};

/// Three neighbours and their two alliances. Gives the enemy's id.
Id create_bots(Realm& realm, const BotPlaces& places);

/// The friendly alliance's further members of every rank, its treasury, log, battles and a request to join, and a
/// closed and a full alliance: all of it far from the homeland, made after the rest of the world.
void people_alliances(Realm& realm, Point far_away);

/// Makes their losses good and sends their armies back to their posts.
void tend_bots(Realm& realm);

}  // namespace brisolt::server
