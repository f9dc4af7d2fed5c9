#pragma once

#include <array>
#include <string>
#include <string_view>

#include "town/rules/town_space.h"

namespace brisolt {

inline constexpr int town_slot_count = 25;

/// Picks the picture of an empty slot.
enum class SlotKind { func, work, farm };

/// The fixed place of one building slot.
struct SlotPlace {
  SlotKind slot = SlotKind::func;
  TownPoint pos;
  int category = 0;  ///< The `category` in the server's slot table that the building pictures are sized for.
};

/// Entry n - 1 describes slot n.
extern const std::array<SlotPlace, town_slot_count> params_slots;

/// Null for a number that is no slot.
const SlotPlace* find_slot_place(int slot);

/// The picture of an empty slot, below the image root.
std::string slot_picture(SlotKind kind, bool active);

/// Size of every slot picture, in pixels.
inline constexpr int slot_picture_width = 512;
inline constexpr int slot_picture_height = 320;

/// Design units per pixel of the slot picture, from `category` and `id` of the server's slot entry.
double slot_picture_scale(int category, int id);

/// True by the right edge of the town, where a building's buttons go to its left.
bool slot_is_mirrored(int slot);

inline constexpr TownPoint ship_quay{2025, 366};
inline constexpr TownPoint ship_sea_point{1600, -100};

/// One squad of the parade ground.
struct ParadeSquad {
  std::string_view kind;  ///< Names "town/parade/<kind>.png", its sound and the animation "town_npc.parade.<kind>".
  std::array<TownPoint, 8> pos;
};

/// In drawing order.
extern const std::array<ParadeSquad, 3> parade_squads;

}  // namespace brisolt
