/*
 * Makes the row of each unit from two lists: the school gives the base strengths, and the unit's
 * own entry its price, level and training factor. `unit_row` finds the school by the unit's id,
 * and the place within the school sets how much stronger the unit is than the school's first.
 */
#include <fmt/format.h>
#include <cmath>

#include "server/tables/reference_tables.h"

namespace brisolt::server {
namespace {

struct School {
  int building;
  // The school's units run from this id up to the next school's first: 9 to 15 for building 7.
  UnitId first_unit;
  double attack;  ///< These three are multiples of a foot soldier's.
  double defense;
  double health;
  double speed;
  std::string_view bonus;  ///< Of every second tier.
};

constexpr School schools[] = {
    {5, 1, 1, 1, 1, 10, "kill_knight1"},
    {7, 9, 1.4, 0.7, 0.8, 10, "evasion30"},
    {6, 16, 2, 1.7, 2, 16, "def_arrow1"},
    {8, 23, 12, 5, 8, 6, ""},
};

/// The price of one and its training factor. The first of each school is open from the first level.
struct Kind {
  UnitId id;
  int level;
  int grade;  ///< Of the cloth and the metal.
  double clouth;
  double food;
  double metal;
  double wood;
  double speed_create;
};

// Ids must follow on without gaps within a school, since `unit_row` counts tiers from them.
constexpr Kind kinds[] = {
    {1, 1, 1, 0.1, 0.2, 0.1, 1, 0.1111},     {2, 4, 1, 0.3, 0.3, 0.3, 1.5, 0.101},
    {3, 8, 1, 0.3, 1.4, 0.3, 1, 0.0855},     {4, 12, 1, 0.3, 1.6, 0.3, 1.8, 0.0794},
    {5, 16, 2, 0.3, 1.6, 0.3, 1.8, 0.0694},  {6, 20, 2, 0.3, 1.6, 0.3, 1.8, 0.0654},
    {7, 24, 3, 0.3, 1.6, 0.3, 1.8, 0.0585},  {8, 28, 3, 0.3, 1.6, 0.3, 1.8, 0.0556},
    {9, 1, 1, 0.1, 0.2, 0.1, 1, 0.101},      {10, 8, 1, 0.3, 0.3, 0.3, 1.5, 0.0855},
    {11, 12, 1, 0.3, 1.4, 0.3, 1, 0.0794},   {12, 16, 1, 0.3, 1.6, 0.3, 1.8, 0.0694},
    {13, 20, 2, 0.3, 1.6, 0.3, 1.8, 0.0654}, {14, 24, 3, 0.3, 1.6, 0.3, 1.8, 0.0585},
    {15, 28, 3, 0.3, 1.6, 0.3, 1.8, 0.0585}, {16, 1, 1, 0.3, 1.6, 0.3, 1.8, 0.0794},
    {17, 8, 1, 0.3, 1.6, 0.3, 1.8, 0.0654},  {18, 12, 1, 0.3, 1.6, 0.3, 1.8, 0.0617},
    {19, 16, 2, 0.3, 1.6, 0.3, 1.8, 0.0505}, {20, 20, 2, 0.3, 1.6, 0.3, 1.8, 0.0483},
    {21, 24, 3, 0.3, 1.6, 0.3, 1.8, 0.0427}, {22, 28, 3, 0.3, 1.6, 0.3, 1.8, 0.0397},
    {23, 1, 1, 0.3, 1.6, 0.3, 1.8, 0.0085},  {24, 12, 1, 0.3, 1.6, 0.3, 1.8, 0.0079},
    {25, 16, 2, 0.3, 1.6, 0.3, 1.8, 0.0069}, {26, 20, 2, 0.3, 1.6, 0.3, 1.8, 0.0065},
    {27, 24, 3, 0.3, 1.6, 0.3, 1.8, 0.0058}, {28, 28, 3, 0.3, 1.6, 0.3, 1.8, 0.0056},
};

/// The factors above are for a school a hundred times as quick as one of the first level: ten recruits take 111 s.
constexpr double time_scale = 100;

// Picks the school with the highest first unit that is not above the id, so 12 falls to the one
// that begins at 9. The search starts from the first entry, which must therefore hold the lowest
// first unit.
const School& school_of(UnitId id) {
  const School* found = &schools[0];
  for (const School& school : schools) {
    if (school.first_unit <= id && school.first_unit >= found->first_unit) found = &school;
  }
  return *found;
}

UnitRow unit_row(const Kind& kind) {
  const School& school = school_of(kind.id);
  const int tier = kind.id - school.first_unit + 1;
  // A multiplier of strength, unlike `kind.grade`, which picks the metal and cloth. Unit 11 is
  // tier 3 of its school, so 1.8: attack 10.08, defense 5.04 and health 11.52 become 10, 5 and 12.
  const double grade = 1 + 0.4 * (tier - 1);
  UnitRow row{.id = kind.id,
              .building = school.building,
              .attack = std::round(4 * school.attack * grade),
              .defense = std::round(4 * school.defense * grade),
              .health = std::round(8 * school.health * grade),
              .speed = school.speed,
              .speed_create = kind.speed_create * time_scale,
              .price = {{"food", kind.food},
                        {"wood", kind.wood},
                        {fmt::format("metal_{}", kind.grade), kind.metal},
                        {fmt::format("clouth_{}", kind.grade), kind.clouth}},
              .min_buildLevel = kind.level,
              .bonus = std::string(tier % 2 == 0 ? school.bonus : "")};
  // Taken from the figures already rounded, so it agrees with what the row shows: (10 + 5 + 12) /
  // 3 = 9 for unit 11.
  row.power = std::round((row.attack + row.defense + row.health) / 3);
  return row;
}

}  // namespace

// Appends in the order of `kinds`, so in an empty list unit 1 stands at index 0.
void add_unit_table(Reference& reference) {
  for (const Kind& kind : kinds) reference.units.push_back(unit_row(kind));
}

}  // namespace brisolt::server
