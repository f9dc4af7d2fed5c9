/*
 * Describes, as compile-time constants, the enemies that the computer plays: one entry per kind,
 * each with its limits of count, its combat figures and its three animations.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/db_units.h"

namespace brisolt {

/// A kind of enemy that the computer plays.
struct NpcType {
  struct Frames {
    std::string_view file;
    Size frame;
    int count = 0;
    Millis time = 0;
  };

  std::string_view type = "npc";
  std::string_view name;
  std::string_view title_key;
  Amount min_count = 0;
  Amount max_count = 0;
  Size size{1, 1};  ///< In cells.
  int agro = 0;
  UnitCombat unit;
  Frames idle;
  Frames attack;
  Frames death;
};

// Serves as idle, attack and death alike, so a change here shows in all three.
inline constexpr NpcType::Frames giant_frames{.file = "giant1", .frame = {224, 224}, .count = 9, .time = 1000};

// The length is deduced from the entries. Combat fields left out keep the defaults of UnitCombat,
// here attack_units 1, deffense 3 and speed 0.
inline constexpr std::array dbNPC{NpcType{.name = "giant1",
                                          .title_key = "npc.1",
                                          .min_count = 10,
                                          .max_count = 200,
                                          .agro = 1,
                                          .unit = {.melee = true, .attack = 3, .attack_walls = 1, .hp = 7},
                                          .idle = giant_frames,
                                          .attack = giant_frames,
                                          .death = giant_frames}};

}  // namespace brisolt
