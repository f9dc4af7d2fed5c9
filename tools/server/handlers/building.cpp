// Founding, raising, speeding up and demolishing.

#include <algorithm>

#include "server/handlers/building_requests.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "server/tables/item_ids.h"
#include "server/town/town.h"
#include "server/town/yield.h"
#include "town/rules/building_costs.h"
#include "town/rules/building_drawing.h"
#include "town/rules/building_kinds.h"
#include "town/rules/building_times.h"
#include "town/rules/creation_error.h"
#include "town/rules/town_regulation.h"

namespace brisolt::server {
namespace {

JsonObject get(Call&, Player& player, Building& building) { return building_reply(player, building); }

// Finds the first reason against founding a building, or nothing if it may go ahead. An empty
// result also guarantees that slot and kind are not null, which create relies on when it reads
// them.
std::optional<CreationError> check_creation(const Player& player, const SlotRow* slot, const BuildingRow* kind) {
  const Buildings& buildings = player.buildings;
  if (slot && buildings.at_slot(slot->id)) return CreationError::slot_busy;
  // A null slot or kind makes this false, and the || below then stops before kind is read. An
  // unknown slot or type is therefore answered with not_allowed.
  const bool fits = slot && kind && is_slot_open(*slot, buildings) && slot_takes(*slot, kind->id);
  if (!fits || kind->level > player.castle_level() || lacks_military_center(buildings, kind->name)) {
    return CreationError::not_allowed;
  }
  // Two separate limits share one error: how many buildings of this type the player may have, and
  // how many works may run at once.
  if (count_of_type(buildings, kind->id) >= kind->quantity || get_create_upgrade_build(buildings) >= running_limit) {
    return CreationError::limit_reached;
  }
  return std::nullopt;
}

// The path ends with a slot id here, not a building id, as there is no building yet. Payment comes
// after the checks and before add_building, so a refusal at either point leaves the town as it
// was.
JsonObject create(Call& call, Player& player) {
  const Reference& reference = call.realm.reference;
  const SlotRow* slot = reference.slots.get(call.suffix_number());
  const BuildingRow* kind = reference.building.get(call.number("type"));
  if (const auto error = check_creation(player, slot, kind)) return refusal(static_cast<int>(*error));
  if (!pay(player, creation_cost(reference, kind->name)))
    return refusal(static_cast<int>(CreationError::not_affordable));

  const Seconds time = creation_time(config_of(player), reference, kind->name);
  Building& building = add_building(call.realm, player, slot->id, kind->name, 1);
  start_work(building, BuildingState::IN_CONSTRUCTION, call.realm.now_seconds(), time);
  return building_reply(player, building);
}

JsonObject upgrade(Call& call, Player& player, Building& building) {
  const Reference& reference = call.realm.reference;
  // check_upgrade gives a value when something stands in the way, so a true result means refusal.
  if (!offers(building, BuildingEvent::upgrade_build) || check_upgrade(player.buildings, reference, building)) {
    return refusal();
  }
  // The next level is read without a null test, so the checks above must already have turned away
  // a building that has none. Paying before the harvest also means that the crop brought in below
  // cannot help to pay for this upgrade.
  if (!pay(player, next_level(reference, building)->resources)) return refusal();

  // What stands in the field is brought in before the builders come.
  add(player.res, harvest(call.realm, player, building));
  start_work(building, BuildingState::IN_UPGRADE, call.realm.now_seconds(),
             upgrade_time(config_of(player), reference, building));
  return building_reply(player, building);
}

// Moves the end of the running work forward, but not to before the present. With 900 seconds left,
// a cut of 300 leaves 600; with 200 left, the same cut makes the work end now. settle then sees
// the new time at once, before the caller builds its reply.
void shorten(const Realm& realm, Building& building, Seconds time) {
  building.timeFlag = std::max(building.timeFlag - time, realm.now_seconds());
  settle(realm, building);
}

// Takes no resources or items. The cut goes through the same shorten as the speed-ups do, with
// free_finish_time as its length.
JsonObject force(Call& call, Player& player, Building& building) {
  if (!can_finish_for_free(building, call.realm.now_seconds())) return refusal();
  shorten(call.realm, building, free_finish_time);
  return building_reply(player, building);
}

/// Spends all of the listed items, or none. The speed-ups of a family are numbered on from `first_item`.
JsonObject boost(Call& call, Player& player, Building& building, ItemId first_item) {
  // The list is flat, an item id followed by its count, so an odd length means a broken pair. Two
  // of the first speed-up and one of the second add up to twice the first one's time plus the
  // second's.
  const std::vector<std::int64_t> list = parse_number_list(call.text("boost_list"));
  if (list.empty() || list.size() % 2 != 0) return refusal();

  // Items are taken pair by pair, and a later pair may still fail. This copy puts back what the
  // earlier pairs took, so a refused request costs nothing.
  const ItemCounts before = player.items.items;
  Seconds time = 0;
  for (std::size_t pair = 0; pair < list.size(); pair += 2) {
    const std::int64_t item = list[pair];
    const Amount count = list[pair + 1];
    // Keeps the item inside its family, and with that the index into building_speed_ups below
    // inside the table.
    const bool fits = item >= first_item && item < first_item + std::ssize(building_speed_ups);
    if (!fits || !take_item(player, static_cast<ItemId>(item), count)) {
      player.items.items = before;
      return refusal();
    }
    time += building_speed_ups[item - first_item].time * count;
  }
  // The cut is made once, after the last pair has been accepted, so the building is untouched if
  // the list is refused.
  shorten(call.realm, building, time);
  return building_reply(player, building).set("items", player.items.items);
}

JsonObject boost_building(Call& call, Player& player, Building& building) {
  return building.is_running() ? boost(call, player, building, item::boost_b5) : refusal();
}

// Shares boost with construction but counts from another first item, so speed-ups for building are
// not accepted for training, as long as the two families' ids do not overlap.
JsonObject boost_training(Call& call, Player& player, Building& building) {
  const bool trains = is_unit_building(building.name) && is_filling_order(building);
  return trains ? boost(call, player, building, item::boost_r5) : refusal();
}

JsonObject destroy(Call&, Player& player, Building& building) {
  if (!offers(building, BuildingEvent::delete_build) || !can_demolish(player.buildings, building)) return refusal();
  // The id is copied out because building refers to the very entry that erase removes. After the
  // erase the reference must not be used, which is why the reply carries resources and no
  // building.
  const Id id = building.id;
  player.buildings.erase(id);
  return success().set("resources", player.res);
}

}  // namespace

void add_building_handlers(Routes& routes) {
  const auto& requests = routes.cgi.building;
  routes.on(requests.get, on_building(get));
  // on_building looks up the building from the id in the path and refuses when the player has none
  // such. create is registered without it, since its number names a slot.
  routes.on(requests.create, create);
  routes.on(requests.upgrade, on_building(upgrade));
  routes.on(requests.force, on_building(force));
  routes.on(requests.boostbuild, on_building(boost_building));
  routes.on(requests.boostunits, on_building(boost_training));
  routes.on(requests.destroy, on_building(destroy));
}

}  // namespace brisolt::server
