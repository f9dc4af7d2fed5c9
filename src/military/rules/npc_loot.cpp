/*
 * Keeps the possible drops of each kind of monster. They are written as runs of neighbouring kinds
 * with the same items, which make_table spreads over an array indexed by kind for npc_loot to
 * read.
 */
#include "military/rules/npc_loot.h"

#include <array>

namespace brisolt {
namespace {

// Both ends belong to the run.
struct Run {
  int first;
  int last;
  std::vector<std::string> items;
};

// The extra slot lets kinds count from 1; slot 0 stays empty.
std::array<std::vector<std::string>, npc_count + 1> make_table() {
  const std::vector<Run> runs{
      {1, 1, {"chest_1"}},
      {2, 2, {"chest_1", "chest_2"}},
      {3, 3, {"chest_1", "chest_2", "chest_3"}},
      {4, 5, {"potion_heal_s"}},
      {6, 8, {"potion_heal_s", "potion_heal_m"}},
      {9, 9, {"stone_green"}},
      {10, 10, {"stone_green", "stone_blue"}},
      {11, 11, {"stone_blue", "stone_red"}},
      {12, 15, {"hlw_it2", "hlw_it3"}},
      {16, 16, {"ny_lights"}},
      {17, 17, {"ny_star"}},
      {18, 18, {"ny_toys"}},
      {19, 19, {"ny_lights"}},
      {20, 20, {"ny_star"}},
      {21, 22, {"stone_green"}},
      {23, 23, {"stone_blue"}},
      {24, 24, {"boost_b20"}},
      {25, 25, {"boost_r60"}},
      {26, 49, {"stone_blue"}},
      {50, 50, {"potion_heal_s"}},
      {51, 79, {"stone_blue"}},
      {80, 80, {"chest_1", "chest_2", "chest_3"}},
      {81, 99, {"stone_blue"}},
      {100, 100, {"stone_blue", "equip_6_4_4", "hlw_it3"}},
      {101, 101, {"stone_green", "equip_6_4_4", "hlw_it3"}},
      {102, 102, {"stone_blue", "equip_6_4_5", "hlw_it3"}},
      {103, 103, {"stone_green", "equip_6_4_4", "hlw_it3"}},
      {104, 109, {"stone_blue"}},
      {110, 110, {"stone_blue", "equip_7_4_5", "hlw_it3"}},
      {111, 111, {"stone_red", "equip_6_4_8", "hlw_it3"}},
  };
  std::array<std::vector<std::string>, npc_count + 1> table;
  for (const Run& run : runs) {
    // The kind is the index as it stands, so npc_count must not be less than the highest kind
    // listed, 111.
    for (int kind = run.first; kind <= run.last; ++kind) table[static_cast<std::size_t>(kind)] = run.items;
  }
  return table;
}

}  // namespace

const std::vector<std::string>& npc_loot(int kind) {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const auto table = make_table();
  return table[static_cast<std::size_t>(kind >= 1 && kind <= npc_count ? kind : 1)];
}

}  // namespace brisolt
