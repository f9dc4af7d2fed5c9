// Ordering and collecting what buildings make.

#include <algorithm>

#include "military/rules/recruiting.h"
#include "server/handlers/building_requests.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "server/town/town.h"
#include "server/town/yield.h"
#include "town/rules/building_kinds.h"
#include "town/rules/production.h"

namespace brisolt::server {
namespace {

// The id comes from a request, so it is compared at full width and may match nothing, which gives
// null. The row belongs to the reference tables.
const UnitRow* find_unit(const Reference& reference, std::int64_t id) {
  const auto found = std::ranges::find(reference.units, id, &UnitRow::id);
  return found == reference.units.end() ? nullptr : &*found;
}

// Looks only through the tiers of this workshop's kind, so an id made elsewhere gives null and
// cannot be ordered here.
const WorkshopTier* find_tier(const Reference& reference, const Building& workshop, std::int64_t product_id) {
  for (const WorkshopTier& tier : workshop_tiers(workshop.name)) {
    if (reference.res_id(tier.product) == product_id) return &tier;
  }
  return nullptr;
}

/// At home and in the armies.
Amount units_of_school(Realm& realm, const Player& player, int school) {
  // Works on a copy. The armies are added to it first, then the units of other schools and those
  // unknown to the reference tables are dropped, so the total covers a single school.
  UnitCounts units = player.units;
  for (const FieldArmy* army : realm.world.armies_of(player.id)) add(units, army->chunk);
  std::erase_if(units, [&](const auto& entry) {
    const UnitRow* unit = realm.reference.unit(entry.first);
    return !unit || unit->building != school;
  });
  return units.total();
}

// The share is the number of workers on wood times order_per_worker. It must be a whole multiple,
// from 0 up to the full guild; three workers on wood give 3 * order_per_worker. Any other value
// leaves the order unchanged.
bool move_workers(Building& guild, Amount share_on_wood) {
  const bool is_split =
      share_on_wood >= 0 && share_on_wood <= guild_workers * order_per_worker && share_on_wood % order_per_worker == 0;
  if (is_split) guild.order = share_on_wood;
  return is_split;
}

bool order_material(Realm& realm, Player& player, Building& workshop, std::int64_t product_id, Amount quantity) {
  const WorkshopTier* tier = find_tier(realm.reference, workshop, product_id);
  // The checks come before pay(), so a refused order costs nothing. place_order() has already
  // ruled out quantities below 1.
  if (!tier || workshop.level < tier->min_level || quantity > workshop.capacity) return false;
  if (!pay(player, {{std::string(tier->raw), quantity * tier->raw_per_unit}})) return false;

  // The product's id and the quantity are kept on the building, where ready_output() reads them
  // when the work is done.
  workshop.resource = static_cast<int>(product_id);
  workshop.order = quantity;
  // The speed is fixed from the level at the time of ordering and also sets the length of this
  // work.
  workshop.speed = product_speed(*realm.reference.upgrade(workshop.name, workshop.level), workshop.name, tier->product);
  start_work(workshop, BuildingState::IN_PRODUCES, realm.now_seconds(),
             workshop_order_time(config_of(player), quantity, workshop.speed));
  return true;
}

bool order_units(Realm& realm, Player& player, Building& school, std::int64_t unit_id, Amount count) {
  const UnitRow* unit = find_unit(realm.reference, unit_id);
  // The unit must belong to this type of school, and the school must have reached the level the
  // unit asks for.
  if (!unit || unit->building != school.type || unit->min_buildLevel > school.level) return false;
  if (count > largest_order(school.type)) return false;

  const Config config = config_of(player);
  // The food price depends on how many units of this school the player already has, those in the
  // field included. The units now being ordered are not yet counted.
  const int food_factor = get_k_food(units_of_school(realm, player, school.type), school.type);
  if (!pay(player, recruiting_cost(config, realm.reference, *unit, count, food_factor))) return false;

  school.resource = unit->id;
  school.order = count;
  start_work(school, BuildingState::IN_PRODUCES, realm.now_seconds(),
             get_time_create_unit(config, realm.reference, school.speed, unit->speed_create, count));
  return true;
}

bool place_order(Call& call, Player& player, Building& building) {
  const Amount quantity = call.number("quantity");
  // The guild comes before the general checks because its quantity is a split of workers: 0 is
  // valid there, and the split can change whatever state the building is in.
  if (building.name == kinds::guild_of_miners) return move_workers(building, quantity);
  if (building.state != BuildingState::IDLE || quantity < 1) return false;
  // Both functions take the same arguments, so the kind of building just picks which one reads
  // "type": as a unit's id or as a product's.
  const auto place = is_unit_building(building.name) ? order_units : order_material;
  return place(call.realm, player, building, call.number("type"), quantity);
}

JsonObject order(Call& call, Player& player, Building& building) {
  return place_order(call, player, building) ? building_reply(player, building) : refusal();
}

/// Nothing while the building has no resources to give.
std::optional<Resources> ready_output(Realm& realm, const Player& player, const Building& building) {
  // Reads without changing the building. A completed cycle is tried first, then the garden's gift,
  // then a finished workshop order.
  const Seconds now = realm.now_seconds();
  if (is_cycle_complete(building, now)) return harvest(realm, player, building);
  // The garden goes by the time since timeActive; exactly one garden_cycle is enough.
  if (building.name == kinds::mysticalgarden && now - building.timeActive >= garden_cycle) {
    return garden_gift(realm, player);
  }
  const WorkshopTier* tier = find_tier(realm.reference, building, building.resource);
  if (!tier || building.state != BuildingState::END_PRODUCES) return std::nullopt;
  return Resources{{std::string(tier->product), building.order}};
}

std::optional<Resources> collect_output(Realm& realm, Player& player, Building& building) {
  // The output must be worked out before put_to_rest(), since it depends on the building's state,
  // times and order.
  auto output = ready_output(realm, player, building);
  if (output) {
    add(player.res, *output);
    put_to_rest(realm.reference, building, realm.now_seconds());
  }
  return output;
}

JsonObject collect(Call& call, Player& player, Building& building) {
  // Finished units go to player.units, not to the resources, so they are handled before the
  // general path. They are added before the building is put to rest, while its order is still at
  // hand.
  if (is_unit_building(building.name) && building.state == BuildingState::END_PRODUCES) {
    player.units[building.resource] += building.order;
    put_to_rest(call.realm.reference, building, call.realm.now_seconds());
    return building_reply(player, building).set("units", player.units);
  }
  return collect_output(call.realm, player, building) ? building_reply(player, building) : refusal();
}

JsonObject collect_all(Call& call, Player& player) {
  Buildings collected;
  Table<Id, Resources> gains;
  for (const Id id : parse_number_list(call.text("builds_list"))) {
    Building* building = player.buildings.get(id);
    const auto output = building ? collect_output(call.realm, player, *building) : std::nullopt;
    // An unknown id or a building with nothing ready is skipped, so one such entry does not spoil
    // the rest. The request is refused only if nothing at all was collected.
    if (!output) continue;
    // Copied after collecting, so the reply shows the building already at rest.
    collected[id] = *building;
    gains[id] = *output;
  }
  if (collected.empty()) return refusal();
  return success().set("buildings", collected).set("list", gains).set("resources", player.res);
}

// The id names one unit, but the total covers all units of the same school.
JsonObject count_units(Call& call, Player& player) {
  const UnitRow* unit = find_unit(call.realm.reference, call.suffix_number());
  return unit ? success().set("total", units_of_school(call.realm, player, unit->building)) : refusal();
}

JsonObject list_mines(Call& call, Player& player) {
  // A flat list of pairs: mines of kinds 2 and 5 give 2, big_mine_percent, 5, big_mine_percent.
  std::vector<int> kinds_and_shares;
  for (const int kind : held_mines(call.realm.world, player)) {
    kinds_and_shares.insert(kinds_and_shares.end(), {kind, big_mine_percent});
  }
  return success().set("Mines", kinds_and_shares);
}

}  // namespace

void add_production_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  // on_building() adapts handlers that work on one building. collect_all() takes a list of ids and
  // finds the buildings itself, so it is registered directly.
  routes.on(cgi.building.order, on_building(order));
  routes.on(cgi.building.collect, on_building(collect));
  routes.on(cgi.building.collect_all, collect_all);
  routes.on(cgi.units.getNumbers, count_units);
  routes.on(cgi.users.get_mine_info, list_mines);
}

}  // namespace brisolt::server
