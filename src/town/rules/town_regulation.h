#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/state/building.h"
#include "core/state/proposal.h"

// What may be built where, and what may be raised or pulled down when.

namespace brisolt {

enum class BuildingEvent;
struct Reference;
struct SlotRow;

/// No upgrade starts while this many buildings are being built or upgraded.
inline constexpr int running_limit = 2;

/// 0 without a castle.
int castle_level(const Buildings& buildings);
/// How many are being built or upgraded.
int get_create_upgrade_build(const Buildings& buildings);
/// In whatever state.
int count_of_type(const Buildings& buildings, int type);
/// Of the first building of the kind; 1000 without one.
Amount get_capacity(const Buildings& buildings, std::string_view kind = "hospital");

bool is_slot_open(const SlotRow& slot, const Buildings& buildings);
bool slot_takes(const SlotRow& slot, int type);
/// The last slot that is open and empty and takes the type; 0 when there is none.
int free_slot_for(const Buildings& buildings, const Reference& reference, int type);

/// Whether the building, in its state and at its level, has a button for that operation.
bool offers(const Building& building, BuildingEvent event);

/// A unit building cannot be founded without a military centre.
bool lacks_military_center(const Buildings& buildings, std::string_view kind);
Proposal propose_military_center(const Buildings& buildings, const Reference& reference);
/// The military centre stays as long as any unit building does.
bool can_demolish(const Buildings& buildings, const Building& building);

/// The running buildings, to be boosted.
std::vector<Proposal> get_build_msg_params(const Buildings& buildings);
/// One for each group of which a building must have reached the castle's level before the castle rises.
std::vector<Proposal> get_castle_msg_params(const Buildings& buildings, const Reference& reference);

struct UpgradeRefusal {
  /// The numbers are those of the `gui.upgrade_error_*` texts.
  enum class Reason {
    castle_too_low = 1,
    castle_and_another_running = 2,
    castle_prerequisites = 4,
    too_many_running = 5
  };

  Reason reason;
  std::vector<Proposal> proposals;
};

/// The first rule that forbids the upgrade, its cost aside.
std::optional<UpgradeRefusal> check_upgrade(const Buildings& buildings, const Reference& reference,
                                            const Building& building);

/// Of the records of different kinds on one slot, keeps the last. Gives those that it dropped.
std::vector<Building> drop_slot_clashes(Buildings& buildings);

}  // namespace brisolt
