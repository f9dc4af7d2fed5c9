#pragma once

#include <memory>

#include "world/objects/object_drawing.h"

namespace brisolt {

class svcWorld;

enum class Entrance {
  first,
  replacing,  ///< In place of a drawing of the same object.
};

/// Makes the drawing of one kind of object. Null for an object that is not seen in its present state.
using Drawer = std::unique_ptr<ObjectDrawing>(Field& field, const MapObject& object, Entrance entrance);

Drawer new_city;
Drawer new_big_mine;
Drawer new_tower_big_mine;
Drawer new_fort;
Drawer new_ancient_ruin;
Drawer new_lair;
Drawer new_mob;
Drawer new_mine;
Drawer new_army;
Drawer new_npc_army;
Drawer new_caravan;
Drawer new_battle_mob;
Drawer new_battle_army;
Drawer new_battle_city;

/// Keeps the camera on the army that it follows, for as long as that marches.
void follow_army(svcWorld& world, const MapObject& army);

/// The node name of the tutorial's pointer on an army.
inline constexpr auto army_pointer_name = "army_pointer";

}  // namespace brisolt
