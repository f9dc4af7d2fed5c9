#pragma once

#include <string>
#include <string_view>

#include "core/state/table.h"

namespace brisolt {

enum class BuildingState {
  none = 0,  ///< Not built.
  IN_CONSTRUCTION = 1,
  IN_UPGRADE = 2,
  IN_PRODUCES = 3,
  END_PRODUCES = 4,  ///< The output waits to be collected.
  IDLE = 10,
};

struct Building {
  Id id = 0;
  int slot = 0;
  std::string name;  ///< The kind, such as "food_farm".
  int type = 0;      ///< The kind's number.
  int level = 0;     ///< During an upgrade, the level being left.
  BuildingState state = BuildingState::IDLE;
  Seconds timeFlag = 0;    ///< When the running work ends; 0 when none runs.
  Seconds timeActive = 0;  ///< When the state began.
  Amount order = 0;        ///< The amount in production. For the guild of miners, the percentage working on wood.
  double speed = 0;        ///< Of the running order, per second.
  int resource = 0;        ///< The unit in training, or the id of the material in the making.
  Amount capacity = 0;
  UnknownFields unknown;

  /// Under construction or being upgraded.
  bool is_running() const { return state == BuildingState::IN_CONSTRUCTION || state == BuildingState::IN_UPGRADE; }

  void fields(auto& field) {
    field("id", id);
    field("slot", slot);
    field("name", name);
    field("type", type);
    field("level", level);
    field("state", state);
    field("timeFlag", timeFlag);
    field("timeActive", timeActive);
    field("order", order);
    field("speed", speed);
    field("resource", resource);
    field("capacity", capacity);
  }
};

/// The town's buildings by id. A look-up gives the match with the smallest id, or null.
struct Buildings : Table<Id, Building> {
  using Table::Table;

  const Building* at_slot(int slot) const;
  Building* at_slot(int slot) { return const_cast<Building*>(std::as_const(*this).at_slot(slot)); }
  const Building* named(std::string_view name) const;
  /// 0 for a kind that is not built.
  int level_of(std::string_view name) const;
};

}  // namespace brisolt
