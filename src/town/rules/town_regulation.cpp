/*
 * Decides whether a building may be upgraded, created or demolished, and what to propose to the
 * player when it may not. An upgrade first meets the rule for its kind: the castle needs its
 * prerequisite groups, and other buildings are held to the castle's level. Only then does the
 * limit on running buildings apply. A refusal carries proposals to boost, upgrade or create, which
 * the window can show. These functions read the town's buildings without changing them, except for
 * the one that drops slot clashes.
 */
#include "town/rules/town_regulation.h"

#include <algorithm>
#include <span>

#include "core/helpers/constants.h"
#include "core/state/reference.h"
#include "town/rules/building_drawing.h"
#include "town/rules/building_kinds.h"

namespace brisolt {
namespace {

using Event = Proposal::Event;
using KindGroup = std::span<const std::string_view>;

// The first of a group is proposed to a player who has none of them.
constexpr std::string_view farm_group[] = {kinds::food_farm};
constexpr std::string_view units_group[] = {kinds::barracks, kinds::stables, kinds::butts, kinds::machinefactory};
constexpr std::string_view workshop_group[] = {kinds::guild_of_miners};
// The order here is the order of the proposals that get_castle_msg_params returns.
constexpr KindGroup castle_prerequisites[] = {farm_group, units_group, workshop_group};

constexpr Amount capacity_without_building = 1000;

int count_where(const Buildings& buildings, auto matches) {
  return static_cast<int>(std::ranges::count_if(buildings, [&](const auto& entry) { return matches(entry.second); }));
}

/// Among equals, one that is not running, since that one stands in nobody's way.
const Building* highest_of(const Buildings& buildings, KindGroup group) {
  // Pairs compare the level first, so a running building at level 6 still beats an idle one at
  // level 5.
  const auto rank = [](const Building& building) { return std::pair(building.level, !building.is_running()); };
  const Building* highest = nullptr;
  for (const auto& [id, building] : buildings) {
    if (std::ranges::count(group, building.name) == 0) continue;
    // The strict comparison keeps the first one visited when level and running state are both
    // equal.
    if (!highest || rank(building) > rank(*highest)) highest = &building;
  }
  return highest;
}

int type_in(const Reference& reference, std::string_view kind) {
  const BuildingRow* row = reference.building_named(kind);
  // The id in the reference table wins; B2ID serves only a kind that the table does not list.
  return row ? row->id : B2ID(kind);
}

// The proposal is made even when no slot is free; its id is then 0.
Proposal propose_creation(const Buildings& buildings, const Reference& reference, std::string_view kind) {
  const int type = type_in(reference, kind);
  return {.name = std::string(kind),
          .event = Event::create,
          .id = free_slot_for(buildings, reference, type),
          .category = type};
}

Proposal propose_for_group(const Buildings& buildings, const Reference& reference, KindGroup group) {
  const Building* highest = highest_of(buildings, group);
  if (!highest) return propose_creation(buildings, reference, group.front());

  // With the castle at 5, a building at 4 is to be upgraded and one at 5 is complete.
  const Event at_rest = highest->level < castle_level(buildings) ? Event::upgrade : Event::complete;
  return {.name = highest->name,
          .event = highest->is_running() ? Event::boost : at_rest,
          .id = highest->slot,
          .category = type_in(reference, highest->name)};
}

Proposal propose_boost(const Building& building) {
  return {.name = building.name, .event = Event::boost, .id = building.slot};
}

std::optional<UpgradeRefusal> check_against_castle(const Buildings& buildings, const Building& building) {
  // There may be no castle, so the pointer is tested before use.
  const Building* castle = buildings.named(kinds::castle);
  const bool castle_runs = castle && castle->is_running();
  const Proposal on_castle{.name = std::string(kinds::castle),
                           .event = castle_runs ? Event::boost : Event::upgrade,
                           .id = castle_slot_number};
  // A building may not rise above the castle: at castle level 5, one at level 4 passes and one at
  // level 5 is refused. This comes first, so the player hears of the castle's level before any
  // clash of running work.
  if (building.level >= castle_level(buildings)) {
    return UpgradeRefusal{UpgradeRefusal::Reason::castle_too_low, {on_castle}};
  }

  // Searches from the end, so with several upgrades under way the last in the container's order is
  // proposed for a boost.
  const auto other = std::find_if(buildings.rbegin(), buildings.rend(), [](const auto& entry) {
    return entry.second.state == BuildingState::IN_UPGRADE && entry.second.name != kinds::castle;
  });
  // The castle running alone is no obstacle here, nor are other upgrades while the castle is idle.
  if (!castle_runs || other == buildings.rend()) return std::nullopt;
  return UpgradeRefusal{UpgradeRefusal::Reason::castle_and_another_running, {on_castle, propose_boost(other->second)}};
}

std::optional<UpgradeRefusal> check_prerequisites(const Buildings& buildings, const Reference& reference) {
  std::vector<Proposal> proposals = get_castle_msg_params(buildings, reference);
  if (std::ranges::all_of(proposals, [](const Proposal& each) { return each.event == Event::complete; })) {
    return std::nullopt;
  }
  // The list is passed on whole, completed groups included, so it has one proposal for each group.
  return UpgradeRefusal{UpgradeRefusal::Reason::castle_prerequisites, std::move(proposals)};
}

}  // namespace

int castle_level(const Buildings& buildings) { return buildings.level_of(kinds::castle); }

int get_create_upgrade_build(const Buildings& buildings) {
  return count_where(buildings, [](const Building& building) { return building.is_running(); });
}

int count_of_type(const Buildings& buildings, int type) {
  return count_where(buildings, [type](const Building& building) { return building.type == type; });
}

Amount get_capacity(const Buildings& buildings, std::string_view kind) {
  // Matches the type number, not the name, and takes the first hit. The default applies only when
  // no such building exists; a building's own capacity is returned as it is, even 0.
  const auto found = std::ranges::find(buildings, B2ID(kind), [](const auto& entry) { return entry.second.type; });
  return found == buildings.end() ? capacity_without_building : found->second.capacity;
}

bool is_slot_open(const SlotRow& slot, const Buildings& buildings) { return slot.min_level <= castle_level(buildings); }

bool slot_takes(const SlotRow& slot, int type) { return std::ranges::count(slot.types, type) > 0; }

int free_slot_for(const Buildings& buildings, const Reference& reference, int type) {
  // Goes from the highest number down, so with slots 13 and 15 both suitable the answer is 15.
  for (int number = static_cast<int>(reference.slots.size()); number >= 1; --number) {
    // Relies on the slots being numbered from 1 to size() without a gap.
    const SlotRow& slot = *reference.slots.get(number);
    if (is_slot_open(slot, buildings) && slot_takes(slot, type) && !buildings.at_slot(number)) return number;
  }
  return 0;
}

bool offers(const Building& building, BuildingEvent event) {
  // The drawing table does not decide this: at the top level the upgrade is withheld even if a
  // button for it is listed.
  if (event == BuildingEvent::upgrade_build && building.level >= MAX_BUILD_LVL) return false;
  const BuildingDrawing* table = find_building_drawing(building.name);
  // A building without a drawing table, or without a view for its state and level, offers nothing.
  const StateView* view = table ? table->view(building.state, building.level) : nullptr;
  return view &&
         std::ranges::any_of(view->buttons, [event](const auto& placed) { return placed.second.event == event; });
}

bool lacks_military_center(const Buildings& buildings, std::string_view kind) {
  return is_unit_building(kind) && !buildings.named(kinds::militarycenter);
}

Proposal propose_military_center(const Buildings& buildings, const Reference& reference) {
  return propose_creation(buildings, reference, kinds::militarycenter);
}

bool can_demolish(const Buildings& buildings, const Building& building) {
  // The military centre must stay while any building of units_group stands; highest_of serves here
  // only to tell whether there is one.
  return building.name != kinds::militarycenter || !highest_of(buildings, units_group);
}

std::vector<Proposal> get_build_msg_params(const Buildings& buildings) {
  std::vector<Proposal> proposals;
  for (const auto& [id, building] : buildings) {
    // Stops adding at running_limit, so the list stays within it even if more buildings are
    // running.
    if (building.is_running() && std::ssize(proposals) < running_limit) proposals.push_back(propose_boost(building));
  }
  return proposals;
}

std::vector<Proposal> get_castle_msg_params(const Buildings& buildings, const Reference& reference) {
  std::vector<Proposal> proposals;
  for (const KindGroup group : castle_prerequisites)
    proposals.push_back(propose_for_group(buildings, reference, group));
  return proposals;
}

std::optional<UpgradeRefusal> check_upgrade(const Buildings& buildings, const Reference& reference,
                                            const Building& building) {
  auto refusal = building.name == kinds::castle ? check_prerequisites(buildings, reference)
                                                : check_against_castle(buildings, building);
  // A refusal for the building's own rule is returned before the limit is looked at, as it names
  // the more specific obstacle.
  if (refusal || get_create_upgrade_build(buildings) < running_limit) return refusal;
  return UpgradeRefusal{UpgradeRefusal::Reason::too_many_running, get_build_msg_params(buildings)};
}

// Each building is compared with those still left, so of two different kinds in one slot the first
// visited is dropped and the second, now alone, stays. Buildings of the same name in one slot are
// not a clash.
std::vector<Building> drop_slot_clashes(Buildings& buildings) {
  std::vector<Building> dropped;
  for (auto entry = buildings.begin(); entry != buildings.end();) {
    const Building& visited = entry->second;
    const auto clashes = [&](const Building& other) {
      return other.slot == visited.slot && other.name != visited.name;
    };
    if (count_where(buildings, clashes) == 0) {
      ++entry;
      continue;
    }
    // Copied before the erase, which ends the life of the entry that `visited` refers to.
    dropped.push_back(visited);
    entry = buildings.erase(entry);
  }
  return dropped;
}

}  // namespace brisolt
