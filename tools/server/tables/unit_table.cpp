#include <cmath>

#include "server/tables/reference_tables.h"

namespace brisolt::server {
namespace {

struct School {
  int building;
  UnitId first_unit;
  int first_tier;  ///< Every school ends with the last tier.
  double attack;   ///< These three and the cost are multiples of a foot soldier's.
  double defense;
  double health;
  double cost;
  double speed;
  std::string_view bonus;  ///< Of every second tier.
};

constexpr int last_tier = 8;
constexpr int levels_per_tier = 4;

constexpr School schools[] = {
    {5, 1, 1, 1, 1, 1, 1, 10, "kill_knight1"},
    {7, 9, 2, 1.4, 0.7, 0.8, 1, 10, "evasion30"},
    {6, 16, 2, 2, 1.7, 2, 2, 16, "def_arrow1"},
    {8, 23, 3, 12, 5, 8, 10, 6, ""},
};

double in_tenths(double amount) { return std::round(amount * 10) / 10; }

UnitRow unit_row(const School& school, int tier) {
  const double grade = 1 + 0.4 * (tier - 1);
  const double cost = school.cost * grade;
  const int level = tier == school.first_tier ? 1 : levels_per_tier * (tier - 1);
  UnitRow row{.id = school.first_unit + tier - school.first_tier,
              .building = school.building,
              .attack = std::round(4 * school.attack * grade),
              .defense = std::round(4 * school.defense * grade),
              .health = std::round(8 * school.health * grade),
              .speed = school.speed,
              .speed_create = in_tenths(cost),
              .price = {{"food", in_tenths(2 * cost)},
                        {"wood", in_tenths(cost)},
                        {material("metal", level), in_tenths(0.1 * cost)},
                        {material("clouth", level), in_tenths(0.1 * cost)}},
              .min_buildLevel = level,
              .bonus = std::string(tier % 2 == 0 ? school.bonus : "")};
  row.power = std::round((row.attack + row.defense + row.health) / 3);
  return row;
}

}  // namespace

void add_unit_table(Reference& reference) {
  for (const School& school : schools) {
    for (int tier = school.first_tier; tier <= last_tier; ++tier) reference.units.push_back(unit_row(school, tier));
  }
}

}  // namespace brisolt::server
