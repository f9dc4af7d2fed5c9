/*
 * Unrolls four rows, one for each school, into a table of units that is built on first request and
 * then kept.
 */
#include "data/unit_catalogue.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

namespace brisolt {
namespace {

struct School {
  int type;
  std::string_view folder;
  std::string_view picture;
  UnitId first;
  int count;
};

// The id ranges, 1 to 8, 16 to 22, 9 to 15 and 23 to 28, must not overlap, or a later row would
// overwrite units of an earlier one.
constexpr std::array<School, 4> schools{{
    {5, "barracks", "warrior", 1, 8},
    {6, "stables", "knight", 16, 7},
    {7, "shooting", "shooting", 9, 7},
    {8, "siege", "siege", 23, 6},
}};

Table<UnitId, CatalogueUnit> make_catalogue() {
  Table<UnitId, CatalogueUnit> catalogue;
  for (const School& school : schools) {
    for (int tier = 1; tier <= school.count; ++tier) {
      // Tiers count from 1, so tier 3 of the stables is unit 16 + 3 - 1 = 18, with the image
      // "stables/knight3".
      catalogue[school.first + tier - 1] = {.school = school.type,
                                            .icon = fmt::format("{}/_{}{}", school.folder, school.picture, tier),
                                            .image = fmt::format("{}/{}{}", school.folder, school.picture, tier),
                                            .title_key = fmt::format("units.{}.{}", school.folder, tier)};
    }
  }
  return catalogue;
}

}  // namespace

const Table<UnitId, CatalogueUnit>& client_base() {
  static const auto catalogue = make_catalogue();
  return catalogue;
}

std::optional<UnitId> first_unit_of(int school) {
  const auto* found = std::ranges::find(schools, school, &School::type);
  return found == schools.end() ? std::nullopt : std::optional(found->first);
}

}  // namespace brisolt
