/*
 * Moves buildings between rest and timed work. start_work stamps a start and an end, settle holds
 * the end against the realm's clock and either marks an order as ready or brings the building back
 * through put_to_rest, and advance_town does this for a player's whole town. timeActive tells when
 * the present state began, and timeFlag when it is to end, with 0 at rest.
 */
#include "server/town/town.h"

#include <utility>

#include "town/rules/building_kinds.h"
#include "town/rules/building_times.h"

namespace brisolt::server {
namespace {

constexpr Amount first_share_on_wood = 60;

}  // namespace

Config config_of(const Player& player) {
  return {.buildings = player.buildings, .bonus = player.bonus, .skills = player.skills};
}

void put_to_rest(const Reference& reference, Building& building, Seconds since) {
  const bool produces = is_self_producing(building.name) || building.name == kinds::mysticalgarden;
  building.state = produces ? BuildingState::IN_PRODUCES : BuildingState::IDLE;
  building.timeActive = since;
  building.timeFlag = 0;
  // A producing kind keeps its order through rest, so add_building can set the order before it
  // calls this.
  if (!produces) building.order = building.resource = 0;
  if (const UpgradeRow* row = reference.upgrade(building.name, building.level)) {
    building.speed = row->speed;
    building.capacity = row->capacity;
  }
}

void start_work(Building& building, BuildingState work, Seconds now, Seconds duration) {
  building.state = work;
  building.timeActive = now;
  building.timeFlag = now + duration;
}

bool settle(const Realm& realm, Building& building) {
  // A timeFlag of 0 passes as well, so the checks below must sort out the buildings at rest.
  if (building.timeFlag > realm.now_seconds()) return false;
  if (is_filling_order(building)) {
    building.state = BuildingState::END_PRODUCES;
    building.timeActive = std::exchange(building.timeFlag, 0);
  }
  if (!building.is_running()) return false;

  // The level must rise first, because put_to_rest reads speed and capacity from the row of the
  // level it finds.
  if (building.state == BuildingState::IN_UPGRADE) ++building.level;
  // Rest starts at the planned end. Work due at 100 and settled at 130 leaves timeActive at 100,
  // so harvest counts those 30 seconds.
  put_to_rest(realm.reference, building, building.timeFlag);
  return true;
}

Building& add_building(Realm& realm, Player& player, int slot, std::string_view kind, int level) {
  const Id id = realm.world.new_id();
  Building& building = player.buildings[id];
  building = {.id = id,
              .slot = slot,
              .name = std::string(kind),
              .type = realm.reference.building_named(kind)->id,
              .level = level};
  if (kind == kinds::guild_of_miners) building.order = first_share_on_wood;
  put_to_rest(realm.reference, building, realm.now_seconds());
  return building;
}

void advance_town(Realm& realm, Player& player) {
  for (auto& [id, building] : player.buildings) {
    if (settle(realm, building)) realm.push(player.id, "update_builds");
  }
}

}  // namespace brisolt::server
