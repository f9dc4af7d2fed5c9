/*
 * Ties item ids to their text keys in one constant table, created on first use, and searches it in
 * both directions. Going from id to key is a map lookup; going from key to id scans the entries.
 */
#include "data/db_items.h"

namespace brisolt {

const Table<ItemId, std::string>& db_items() {
  // The map orders entries by id, so a walk starts with the negative ones, at -4. Were an id
  // listed twice, the first entry would stay and the second would be dropped silently.
  static const Table<ItemId, std::string> keys{
      {-1, "stone_red"},
      {-2, "stone_blue"},
      {-3, "stone_green"},
      {-4, "stone_viol"},
      {1, "potion_heal_m"},
      {2, "potion_heal_s"},
      {10, "elixir_def_s"},
      {11, "elixir_def_m"},
      {12, "elixir_def_l"},
      {20, "vip_1"},
      {21, "vip_2"},
      {22, "vip_3"},
      {30, "potion_morale"},
      {40, "potion_teleport"},
      {41, "potion_rename"},
      {50, "elixir_run"},
      {51, "attack25"},
      {52, "attack50"},
      {53, "attack100"},
      {54, "defence25"},
      {55, "defence50"},
      {56, "defence100"},
      {60, "salute"},
      {70, "chest_1"},
      {71, "chest_2"},
      {72, "chest_3"},
      {80, "gift_1"},
      {81, "gift_2"},
      {82, "gift_3"},
      {90, "chest_traveler"},
      {101, "boost_b5"},
      {102, "boost_b10"},
      {103, "boost_b20"},
      {104, "boost_b60"},
      {105, "boost_b180"},
      {106, "boost_b480"},
      {111, "boost_r5"},
      {112, "boost_r10"},
      {113, "boost_r20"},
      {114, "boost_r60"},
      {115, "boost_r180"},
      {116, "boost_r480"},
      {120, "potion_avatar"},
      {121, "potion_reskill"},
      {122, "vip_100p"},
      {123, "vip_500p"},
      {124, "vip_2500p"},
      {125, "vip_10000p"},
      {201, "skin1"},
      {202, "skin2"},
      {203, "skin3"},
      {204, "skin4"},
      {205, "skin5"},
      {206, "skin6"},
      {207, "skin7"},
      {208, "skin8"},
      {1000, "artefact_rss"},
      {1001, "artefact_food"},
      {1002, "artefact_recruit"},
      {1003, "artefact_attack"},
      {1004, "artefact_def"},
      {1005, "artefact_heal"},
      {1006, "artefact_move"},
      {2001, "ny_toys"},
      {2002, "ny_lights"},
      {2003, "ny_star"},
      {2004, "ny_top"},
      {2010, "flower_spring"},
      {2020, "acid_liquid"},
      {2030, "hlw_it1"},
      {2031, "hlw_it2"},
      {2032, "hlw_it3"},
  };
  return keys;
}

std::optional<ItemId> item_id_of(std::string_view key) {
  // Compares keys in ascending order of id, so "vip_1" gives 20. Keys must stay distinct, or only
  // the lowest id would be found.
  for (const auto& [id, each] : db_items()) {
    if (each == key) return id;
  }
  // An unknown key gives an empty optional and not a special number, since negative ids are real
  // items: -1 is "stone_red".
  return {};
}

}  // namespace brisolt
