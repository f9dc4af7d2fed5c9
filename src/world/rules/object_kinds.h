#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisolt {

class Random;

struct MineKind {
  std::string_view image;
  std::string_view resource;
};

/// Null for an unknown kind.
const MineKind* find_mine_kind(int kind);
std::optional<std::string> big_mine_picture(int kind);

/// That of the skin, if there is such a skin, and else that of the nearest level that has one.
std::string castle_picture(int level, int skin);

inline constexpr auto tower_picture = "building/castles/35.png";

inline constexpr int tutorial_monster = 50;
/// The highest number on the level badges of monsters, rebels, caravans, mines and lairs.
inline constexpr int highest_badge_level = 60;

constexpr bool is_boss(int monster) { return monster >= 100; }
/// These always face the same way, and their battle hides the attacker.
constexpr bool is_one_sided(int monster) { return monster == 16 || monster == 18 || monster == 19; }
constexpr bool is_sargel(int monster) { return monster >= 9 && monster <= 11; }

/// Below the sound root; empty for a monster that fights in silence.
std::string monster_battle_sound(int monster, Random& random);

}  // namespace brisolt
