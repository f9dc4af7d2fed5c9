/*
 * Turns the server's records of armies into the form that their owner's client keeps. client_army
 * asks for position, load, speed and time at the moment of the call, so its result is a snapshot
 * and does not follow the army. announce pushes one such snapshot to the owner, and
 * connect_message sends those of a player's armies together with the city.
 */
#include "server/wire/army_messages.h"

#include "server/players/holdings.h"
#include "server/world/armies.h"

namespace brisolt::server {

// The time is the seconds left, not a time of day, and the position is where the army is now, not
// where it set out.
Army client_army(const Realm& realm, const FieldArmy& army) {
  return {.id = army.id,
          .owner = army.owner,
          .position = motion_of(realm, army).position,
          .state = army.state,
          .time = time_left(realm, army),
          .total_load = load_percent(realm, army),
          .total_wounded = army.wounded.total(),
          .power = power_of(realm.reference, army.chunk),
          .alias = realm.world.alliance_of(army.owner).alias,
          .chunk = army.chunk,
          .wounded = army.wounded,
          .backPack = army.backPack,
          .freeBackPack = free_room(realm, army),
          .speed = speed_of(realm, army),
          .formation = army.formation,
          .count = army.chunk.total(),
          .inCity = army.state == ArmyState::DEFENSE};
}

std::vector<Army> client_armies(Realm& realm, const Player& player) {
  std::vector<Army> armies;
  for (const FieldArmy* army : realm.world.armies_of(player.id)) armies.push_back(client_army(realm, *army));
  return armies;
}

void announce(Realm& realm, const FieldArmy& army) {
  // Writing the army out and parsing it again lets its fields stand beside those of success()
  // instead of in a nested object.
  realm.push(army.owner, "army_cs", success().set_all(Json::parse(to_json(client_army(realm, army)))));
}

JsonObject connect_message(Realm& realm, const Player& player) {
  const std::vector<Army> armies = client_armies(realm, player);
  Table<Id, Seconds> times;
  // client_army fills in the time for every army, so it can be read here without a check.
  for (const Army& army : armies) times[army.id] = *army.time;
  const auto city = JsonObject()
                        .set("id", player.id)
                        .set("owner", player.id)
                        .set("state", 0)
                        .set("name", player.profile.nickName)
                        .set("level", player.castle_level())
                        .set("alliance", player.profile.alliance)
                        .set("position", player.castle);
  return success().set("city", city).set("arms", armies).set("arms_time", times);
}

}  // namespace brisolt::server
