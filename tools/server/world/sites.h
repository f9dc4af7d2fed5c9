#pragma once

#include <string_view>
#include <vector>

#include "server/realm.h"

namespace brisolt::server {

/// Where something is, and the unit vector of its way; a zero vector when it stands.
struct Motion {
  Point position;
  Point heading;
};

inline constexpr double roaming_speed = 35;  ///< Map pixels a second.
inline constexpr int mine_kind_count = 6;
inline constexpr int tutorial_monster = 50;
inline constexpr int first_boss = 100;

// The creatures that hold what is not a monster.
inline constexpr int lair_guards = 29;
inline constexpr int rebel_soldiers = 52;
inline constexpr int caravan_guards = 57;
inline constexpr int garrison_knights = 53;

bool roams(const Site& site);
Motion motion_of(const Site& site, Millis now);

bool is_boss(const Site& site);
Amount full_power(const Site& site);
/// Less what a boss has lost in earlier fights.
Amount power_left(const Site& site);

std::string_view mine_resource(const Site& mine);
Amount mine_stock(const Site& mine);

/// It is beaten or exhausted, and returns whole after a while.
void lay_to_rest(Realm& realm, Site& site);
bool is_resting(const Site& site, Millis now);

/// Null when there is none. The pointer is good until the next poll.
Site* find_site(Realm& realm, Id id);
/// Those whose own place lies in the zone, the resting ones too.
std::vector<Site> sites_in(const Realm& realm, const Bounds& zone);

/// The centre of the nearest open cell that holds neither a castle nor a site: nearest by the distance of its centre,
/// and of those as far, the first by row and then column.
Point free_place_near(const Realm& realm, Point point);
bool is_free(const Realm& realm, CellPos cell);

/// What stands where, made from the records when it is first read after a load. Whatever places, moves or removes a
/// castle or a site does it through these three, which keep it in step.
const Occupancy& occupancy(const World& world);
void place_castle(World& world, Player& player, Point place);
Site& put_site(World& world, const Site& site);
void remove_site(World& world, Id site);

}  // namespace brisolt::server
