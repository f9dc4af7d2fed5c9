#pragma once

#include <cstdint>
#include <string>

#include "core/state/army_state.h"
#include "core/state/record.h"
#include "world/rules/lib_world.h"

namespace brisolt {

enum class MenuType : std::uint8_t {
  segment,
  castle,
  army,
  mob,
  npc_army,
  mini_mine,
  tower_big_mine,
  fort,
  ancient_ruin,
  lair,
  caravan,
};

/// What a ring menu is told of a map object. What does not apply to its kind stays at the default.
struct TapData {
  Id id = 0;
  Point pos;        ///< Where it is drawn, in map pixels.
  Id owner = 0;     ///< The user who owns or holds it; 0 for nobody.
  Id alliance = 0;  ///< That user's.
  int state = 0;
  int level = 0;
  int kind = 0;
  Amount power = 0;
  bool shield = false;    ///< A castle that cannot be attacked.
  int armies = 0;         ///< How many are gathered under an army.
  std::string resources;  ///< The key of what a mine yields.
  Amount res_count = 0;   ///< How much of it is left.

  ArmyState army_state() const { return meaning_of(static_cast<ArmyState>(state)); }
};

/// What was tapped on the map.
struct MenuParams {
  MenuType type = MenuType::segment;
  bool is_own = false;  ///< The player's own castle or army.
  Segment pos;          ///< The tapped cell.
  TapData object;       ///< Unused for a `segment`.
};

}  // namespace brisolt
