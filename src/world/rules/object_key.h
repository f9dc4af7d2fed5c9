#pragma once

#include <compare>
#include <cstdint>

#include "world/rules/map_object.h"

namespace brisolt {

/// The layers of the map's objects, bottom to top.
enum class ObjectLayer : std::uint8_t {
  MINI_MINES,
  TOWER_BIG_MINES,
  BIG_MINES,
  FORTS,
  ANCIENT_RUIN,
  LAIRS,
  CASTLE,
  MOBS,
  BATTLE,
  CARAVANS,
  NPC_ARMIES,
  ARMY,
  EFFECTS,
};

constexpr ObjectLayer layer_of(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::city: return ObjectLayer::CASTLE;
    case ObjectKind::army: return ObjectLayer::ARMY;
    case ObjectKind::mob: return ObjectLayer::MOBS;
    case ObjectKind::npc_army: return ObjectLayer::NPC_ARMIES;
    case ObjectKind::mini_mine: return ObjectLayer::MINI_MINES;
    case ObjectKind::big_mine: return ObjectLayer::BIG_MINES;
    case ObjectKind::tower_big_mine: return ObjectLayer::TOWER_BIG_MINES;
    case ObjectKind::lair: return ObjectLayer::LAIRS;
    case ObjectKind::ancient_ruin: return ObjectLayer::ANCIENT_RUIN;
    case ObjectKind::fort: return ObjectLayer::FORTS;
    case ObjectKind::caravan: return ObjectLayer::CARAVANS;
    case ObjectKind::battle_mob:
    case ObjectKind::battle_army:
    case ObjectKind::battle_city: break;
  }
  return ObjectLayer::BATTLE;
}

/// What tells one object from another across pushes. A battle is known by its two sides, whatever its kind.
struct ObjectKey {
  ObjectLayer layer{};
  Id id = 0;
  Id opponent = 0;

  /// Armies, rebels and caravans, which share one range of ids.
  bool can_move() const {
    return layer == ObjectLayer::ARMY || layer == ObjectLayer::NPC_ARMIES || layer == ObjectLayer::CARAVANS;
  }

  // NOLINTNEXTLINE(modernize-use-nullptr): a defaulted comparison holds no pointer.
  friend auto operator<=>(const ObjectKey&, const ObjectKey&) = default;
};

inline ObjectKey key_of(const MapObject& object) {
  const ObjectLayer layer = layer_of(object.type);
  return layer == ObjectLayer::BATTLE ? ObjectKey{layer, object.attack, object.defence} : ObjectKey{layer, object.id};
}

}  // namespace brisolt
