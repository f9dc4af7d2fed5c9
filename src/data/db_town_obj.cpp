#include "data/db_town_obj.h"

#include <fmt/format.h>
#include <array>

namespace brisolt {
namespace {

/// The levels at which the tiers of the barracks open. The other schools begin further up the same ladder.
constexpr std::array ladder{1, 4, 8, 12, 16, 20, 24, 28};

/// Of the lowest rung. Each further one doubles them.
constexpr std::array<std::pair<const char*, Amount>, 12> base_prices{{
    {"cotton", 25},
    {"iron", 15},
    {"meteor", 10},
    {"silver", 5},
    {"wheat", 20},
    {"wood", 10},
    {"metal.rude", 0},
    {"metal.hq", 0},
    {"metal.meteor", 0},
    {"cloth.rude", 0},
    {"cloth.hq", 0},
    {"cloth.mithril", 0},
}};

std::pair<const std::string, UnitBuilding> school(const std::string& name, std::string_view unit_class,
                                                  int first_rung) {
  UnitBuilding building{.title_key = "town_obj.capt." + name};
  for (int rung = first_rung; rung <= std::ssize(ladder); ++rung) {
    building.lvls.push_back(ladder[rung - 1]);
    building.units[fmt::format("{}{}", unit_class, rung)] = ++building.max_lvl;
    for (const auto& [resource, price] : base_prices) building.buy[resource].push_back(price << (rung - 1));
  }
  return {name, building};
}

}  // namespace

const Table<std::string, UnitBuilding>& town_obj() {
  static const Table<std::string, UnitBuilding> schools{
      school("barracks", "warrior", 1),
      school("butts", "shooter", 2),
      school("stables", "knight", 3),
      school("machinefactory", "siege", 3),
  };
  return schools;
}

}  // namespace brisolt
