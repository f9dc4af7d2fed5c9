/*
 * Keeps the fixed list of town scenery and returns it ready to draw. Each call builds the list,
 * drops hidden records, swaps in the entry for the castle level and sorts the rest. No record in
 * the list sets `levels`, so the castle level does not change the result.
 */
#include "town/rules/town_decorations.h"

#include <algorithm>
#include <utility>

#include "town/rules/level_override.h"

namespace brisolt {
namespace {

// Fills Decoration by position, so its first five fields must keep their order.
Decoration still(const char* name, TownPoint pos, double height, int zindex, std::vector<std::string> sounds = {}) {
  return {"town/static/" + std::string(name) + ".png", pos, height, zindex, std::move(sounds)};
}

std::vector<Decoration> all_decorations() {
  return {
      still("lighthouse", {2280, 440}, 224, 1),
      still("tower1", {2200, 710}, 200, 2),
      still("house1", {2200, 930}, 180, 1),
      still("house1", {2230, 1060}, 180, 1),
      still("house2", {2360, 840}, 180, 1),
      still("house5", {2370, 1000}, 140, 2),
      still("house3", {2320, 1240}, 173, 1),
      still("house5", {790, 640}, 110, 2),
      still("house4", {680, 690}, 110, 2),
      still("house1", {575, 900}, 180, 2),
      still("house2", {465, 805}, 180, 2),
      still("tower1", {585, 710}, 200, 2),
      still("cathedral", {840, 1048}, 400, 2, {"town/cathedral.mp3"}),
      still("farm_houses1", {100, 1780}, 160, 1),
      still("farm_houses2", {80, 1910}, 130, 1),
      still("farm_houses3", {1100, 2220}, 160, 1),
      still("market1", {880, 1520}, 140, 2),
      still("market2", {980, 1620}, 160, 2),
      still("decor1", {1600, 1370}, 240, 2),
      still("statue1", {1095, 1450}, 55, 2),
      still("statue1", {1128, 1417}, 55, 2),
      still("statue1", {1160, 1390}, 55, 2),
      still("guard_gate1", {600, 1856}, 52, 2),
      still("guard_gate1", {545, 1826}, 52, 2),
      still("guard_castle", {1524, 794}, 62, 2),
      still("guard_castle", {1592, 794}, 62, 2),
      still("decor2", {1760, 1665}, 160, 1),
      still("angel_statue", {1570, 932}, 190, 2),
  };
}

}  // namespace

std::vector<Decoration> town_decorations(int castle_level) {
  std::vector<Decoration> shown;
  for (const Decoration& record : all_decorations()) {
    // Visibility is read from the base record, not from the level entry that replaces it.
    if (record.is_show) shown.push_back(at_level(record, castle_level));
  }
  // The bottom edge decides depth: the cathedral ends at 1048 + 200 = 1248 and market1 at 1520 +
  // 70 = 1590, so market1 is drawn later, in front. Ties, such as the two guard_castle pictures,
  // keep their list order.
  std::ranges::stable_sort(shown, {},
                           [](const Decoration& one) { return std::pair(one.zindex, one.pos.y + one.height / 2); });
  return shown;
}

}  // namespace brisolt
