/*
 * Finds the sound for a kind of monster or mine in a fixed table and builds its path under "map/".
 * A kind that no row lists, such as monster 15, gives an empty string. Both public functions
 * differ in their table alone.
 */
#include "world/armies/rings/opening_sounds.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/random.h"

namespace brisolt {
namespace {

struct Voice {
  std::vector<int> kinds;
  std::string name;
  int takes = 1;  ///< Several are numbered from 1, and one of them is drawn by lot.
};

std::string sound_of(std::span<const Voice> voices, int kind, Random& random) {
  // The first row that lists the kind wins, so a kind added to a second row would have no effect
  // there.
  const auto voice =
      std::ranges::find_if(voices, [&](const Voice& one) { return std::ranges::count(one.kinds, kind) > 0; });
  if (voice == voices.end()) return {};
  // Mine 2 gives "map/gold_mine_1.mp3" or "map/gold_mine_2.mp3", and mine 4 gives
  // "map/pyramid.mp3" without drawing a number. A digit within a name, as in "monster_1", is no
  // take.
  return "map/" + voice->name + (voice->takes > 1 ? std::to_string(random.between(1, voice->takes)) : "") + ".mp3";
}

}  // namespace

std::string mob_ring_sound(int kind, Random& random) {
  static const Voice voices[] = {
      {{1}, "giants"},     {{2, 3}, "atlants"},      {{4, 5}, "monster_1"},    {{6}, "monster_2"},
      {{7}, "snake"},      {{8}, "dragon"},          {{9, 10, 11}, "sargels"}, {{12}, "pumpkin_1"},
      {{13}, "pumpkin_2"}, {{14}, "pumpkin_3"},      {{16, 19}, "gnome_idle"}, {{17, 20, 22}, "leshiy"},
      {{18}, "tree_idle"}, {{21}, "worms"},          {{23}, "creep"},          {{24, 50}, "bandits"},
      {{25}, "rhino"},     {{101}, "ringleader"},    {{102}, "leader"},        {{103}, "boss_big"},
      {{110}, "berserk"},  {{111}, "Demonclick", 2},
  };
  return sound_of(voices, kind, random);
}

std::string mine_ring_sound(int kind, Random& random) {
  static const Voice voices[] = {
      {{1}, "sawmill_", 2}, {{2}, "gold_mine_", 2}, {{3}, "iron_mine_", 2}, {{4}, "pyramid"}, {{5}, "wheat_field"},
  };
  return sound_of(voices, kind, random);
}

}  // namespace brisolt
