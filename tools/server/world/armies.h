#pragma once

#include <vector>

#include "server/realm.h"
#include "server/world/sites.h"

namespace brisolt::server {

Motion motion_of(const Realm& realm, const FieldArmy& army);
/// Map pixels a second.
double speed_of(const Realm& realm, const FieldArmy& army);
Seconds time_left(const Realm& realm, const FieldArmy& army);

/// How much more it can carry.
Amount free_room(const Realm& realm, const FieldArmy& army);
double load_percent(const Realm& realm, const FieldArmy& army);
/// Packs as much as fits, of each resource alike, and gives what was packed.
Resources pack(const Realm& realm, FieldArmy& army, const Resources& goods);

/// The army, then those gathered under it.
std::vector<FieldArmy*> group_of(Realm& realm, FieldArmy& army);
/// Whether another army can get at it.
bool is_in_the_open(const FieldArmy& army);

// The three ways to change what an army does. Each tells its owner.

void march(Realm& realm, FieldArmy& army, ArmyState state, Point to, Id target = 0);
/// A duration of 0 lasts until the next order.
void stay(Realm& realm, FieldArmy& army, ArmyState state, Id target = 0, Millis duration = 0);
/// Its group breaks up, and each army takes its own way.
void head_home(Realm& realm, FieldArmy& army, ArmyState state = ArmyState::BACK_HOME);

}  // namespace brisolt::server
