#include "server/town/town.h"

#include <algorithm>

namespace brisolt::server {
namespace {

constexpr std::string_view self_producing[] = {"food_farm", "cotton_farm", "guild_of_miners", "mysticalgarden"};
constexpr Amount first_share_on_wood = 60;

/// Gives a building the figures of its level, and the state in which its kind waits.
void put_to_rest(const Reference& reference, Building& building, Seconds since) {
  const bool produces = std::ranges::count(self_producing, building.name) > 0;
  building.state = produces ? BuildingState::IN_PRODUCES : BuildingState::IDLE;
  building.timeActive = since;
  building.timeFlag = 0;
  if (const UpgradeRow* row = reference.upgrade(building.name, building.level)) {
    building.speed = row->speed;
    building.capacity = row->capacity;
  }
}

}  // namespace

Building& add_building(Realm& realm, Player& player, int slot, std::string_view kind, int level) {
  const Id id = realm.world.new_id();
  Building& building = player.buildings[id];
  building = {.id = id,
              .slot = slot,
              .name = std::string(kind),
              .type = realm.reference.building_named(kind)->id,
              .level = level};
  if (kind == "guild_of_miners") building.order = first_share_on_wood;
  put_to_rest(realm.reference, building, realm.now_seconds());
  return building;
}

void advance_town(Realm& realm, Player& player) {
  for (auto& [id, building] : player.buildings) {
    if (!building.is_running() || building.timeFlag > realm.now_seconds()) continue;
    if (building.state == BuildingState::IN_UPGRADE) ++building.level;
    put_to_rest(realm.reference, building, building.timeFlag);
    realm.push(player.id, "update_builds");
  }
}

}  // namespace brisolt::server
