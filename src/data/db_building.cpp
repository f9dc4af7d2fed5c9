/*
 * Lists the kinds of world map building by key, in a table built on first use and shared
 * afterwards. Regular families are generated in loops, the rest are written out.
 */
#include "data/db_building.h"

#include <algorithm>

namespace brisolt {
namespace {

Table<std::string, WorldBuildingKind> make_kinds() {
  using enum WorldBuildingKind::Type;
  // A field left out keeps its default, so "fort" is of type `castles` and "pyramid" has size 1.
  Table<std::string, WorldBuildingKind> kinds{
      {"main_castle1", {.file = "main1", .size = 4, .lvl = 30, .unik = true}},
      {"fort", {.file = "fort", .size = 4, .lvl = 30, .unik = true}},
      {"ancient", {.type = mining, .file = "ancient", .size = 2, .title_key = "builds.ancient"}},
      {"pyramid", {.type = mining, .file = "pyramid", .title_key = "builds.pyramid"}},
  };
  for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21}) {
    const std::string file = std::to_string(level);
    kinds["castle" + file] = {.file = file, .size = 2, .lvl = level, .unik = level == 21};
  }
  for (const std::string mine : {"sawmill", "silver", "iron", "meteor"}) {
    // "silver" thus also yields "big_silver", of size 2 and unique, titled by "builds.big.silver".
    const std::string big = "big_" + mine;
    kinds[mine] = {.type = mining, .file = mine, .title_key = "builds." + mine};
    kinds[big] = {.type = mining, .file = big, .size = 2, .unik = true, .title_key = "builds.big." + mine};
  }
  for (const std::string site : {"defense_site", "attack_site", "small_fort"}) {
    kinds[site] = {.file = site, .size = 2, .lvl = 29, .title_key = "builds." + site};
  }
  return kinds;
}

}  // namespace

const Table<std::string, WorldBuildingKind>& Builds() {
  static const auto kinds = make_kinds();
  return kinds;
}

int builds_count() {
  // Gives 19 for this table: "ancient", "pyramid", ten castles, four small mines and three sites.
  return static_cast<int>(std::ranges::count_if(Builds(), [](const auto& kind) { return !kind.second.unik; }));
}

}  // namespace brisolt
