/*
 * Maps the numbers of mines, castles and monsters to their pictures, resources and sounds. Mine
 * kinds count from 1 while the tables count from 0, so the lookups check the range and then
 * subtract 1. An unknown mine kind yields null or nothing, an odd castle level is pulled into
 * range, and an unlisted monster gets an empty sound name.
 */
#include "world/rules/object_kinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/random.h"

namespace brisolt {
namespace {

constexpr std::array<MineKind, 6> AR_KIND_MINE{{
    {"sawmill", "wood"},
    {"silver", "gold"},
    {"iron", "ore_1"},
    {"pyramid", "gold"},
    {"food", "food"},
    {"cotton", "cotton"},
}};

// These share a folder with the castle levels, which end at 28, so the numbers must stay above
// that. Kind 1 shows 31.png and kind 5 shows 30.png.
constexpr std::array AR_KIND_BIG_MINE{31, 32, 33, 34, 30};

constexpr int castle_skins = 8;
constexpr int highest_castle_level = 28;

// The random source is drawn from only for monsters 12 to 14 and 111, which have numbered sounds.
std::string battle_sound_name(int monster, Random& random) {
  switch (monster) {
    case 1: return "giants_attack";
    case 2:
    case 3: return "atlants_battle";
    case 4:
    case 5: return "monster_1_attack";
    case 6: return "monster_2_attack";
    case 7: return "snake_attack";
    case 8: return "dragon_attack";
    case 9: return "sargels_attack";
    case 12:
    case 13:
    case 14: return fmt::format("pumpkin_attack_{}", random.between(1, 2));
    case 16:
    case 19: return "gnome_attack";
    case 17:
    case 20:
    case 22: return "leshiy_attack";
    case 18: return "tree_attack";
    case 21: return "worms_attack";
    case 23: return "creep_attack";
    case 24:
    case tutorial_monster: return "bandits_attack";
    case 25: return "rhino_attack";
    case 101: return "ringleader_attack";
    case 102: return "leader_attack";
    case 103: return "boss_big_attack";
    case 110: return "berserk_attack";
    case 111: return fmt::format("Demonfight{}", random.between(1, 2));
    default: return {};
  }
}

}  // namespace

const MineKind* find_mine_kind(int kind) {
  return kind >= 1 && kind <= std::ssize(AR_KIND_MINE) ? &AR_KIND_MINE[kind - 1] : nullptr;
}

std::optional<std::string> big_mine_picture(int kind) {
  if (kind < 1 || kind > std::ssize(AR_KIND_BIG_MINE)) return std::nullopt;
  return fmt::format("building/castles/{}.png", AR_KIND_BIG_MINE[kind - 1]);
}

std::string castle_picture(int level, int skin) {
  // A valid skin hides the level altogether. Skin 0 or 9 falls through to the level, where 40
  // becomes 28.
  if (skin >= 1 && skin <= castle_skins) return fmt::format("building/castles/skin{}.png", skin);
  return fmt::format("building/castles/{}.png", std::clamp(level, 0, highest_castle_level));
}

std::string monster_battle_sound(int monster, Random& random) {
  const std::string name = battle_sound_name(monster, random);
  // An empty name is passed on as it is, since wrapping it would give the path `map/.mp3`.
  return name.empty() ? name : fmt::format("map/{}.mp3", name);
}

}  // namespace brisolt
