#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/army_state.h"
#include "core/state/record.h"

namespace brisolt {

/// What a map object is drawn as.
enum class ObjectKind : std::uint8_t {
  city,
  army,
  mob,
  npc_army,
  mini_mine,
  big_mine,
  tower_big_mine,
  lair,
  ancient_ruin,
  fort,
  caravan,
  battle_mob,
  battle_army,
  battle_city,
};

/// Something that stands or moves on the world map, as one push reports it.
struct MapObject {
  ObjectKind type = ObjectKind::city;
  Id id = 0;  ///< A monster's is 0 or below. A battle has none.
  Id owner = 0;
  Point position;  ///< Map pixels.
  std::optional<Point> target;
  Point scalar;  ///< The direction of a march. Times `speed`, it is the way covered in a second.
  double speed = 0;
  int state = 0;  ///< An `ArmyState` for what moves. Lairs and forts have codes of their own.
  std::optional<int> level;
  int kind = 0;  ///< Of a monster, a mine or a caravan.
  std::string name;
  Amount power = 0;  ///< At least 1 for what moves.

  Id alliance = 0;
  std::string alias;                ///< The alliance tag; empty for none.
  std::optional<std::string> flag;  ///< The alliance's flag code. It may be there and empty.

  int armies = 0;     ///< How many are gathered under this army.
  int inside = 0;     ///< How many rebel armies make up this one.
  int reinforce = 0;  ///< How many armies reinforce this city.

  Amount shield = 0;
  int skin = 0;
  int effect = 0;
  int fire = 0;
  Amount salute = 0;

  Seconds freeze_time = 0;  ///< When it ends, on the server's clock; 0 for none.
  Seconds siege_time = 0;
  Amount health = 0;
  Amount max_health = 0;
  Amount cur_count = 0;  ///< What is left in a mine.

  Id attack = 0;  ///< The two sides of a battle.
  Id defence = 0;

  ArmyState army_state() const { return meaning_of(static_cast<ArmyState>(state)); }
  bool has_flag() const { return flag && !flag->empty(); }
};

}  // namespace brisolt
