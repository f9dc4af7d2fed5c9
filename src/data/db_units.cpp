/*
 * Holds two tables of figures for troops, the bonus factors and the properties of unit classes.
 * Both go by class names such as "shooter2", and each is built on the first call of its function
 * and then shared by reference.
 */
#include "data/db_units.h"

namespace brisolt {

// The rows carry no name, only a position, so a new row in the middle would shift the index of
// those after it. Each row fills one of its two tables and leaves the other empty.
const std::vector<UnitBonus>& unints_bonus() {
  static const std::vector<UnitBonus> bonuses{
      {.deffense = {{"shooter2", 0.67},
                    {"shooter3", 0.67},
                    {"shooter4", 0.8},
                    {"shooter5", 0.67},
                    {"shooter6", 0.8},
                    {"shooter7", 0.67},
                    {"shooter8", 0.8}}},
      {.buff = {{"knight2", 1.18},
                {"knight3", 1.12},
                {"knight4", 1.18},
                {"knight5", 1.12},
                {"knight6", 1.18},
                {"knight7", 1.12},
                {"knight8", 1.18}}},
      {.deffense = {{"shooter2", 0.75},
                    {"shooter3", 0.75},
                    {"shooter4", 0.88},
                    {"shooter5", 0.72},
                    {"shooter6", 0.88},
                    {"shooter7", 0.75},
                    {"shooter8", 0.88}}},
  };
  return bonuses;
}

const Table<std::string, UnitClass>& units_class() {
  // The three figures of count are max_all, max_army and min_stack, in that order. Prices are for
  // one unit and may be fractions: the smallest stack of warrior1, 10 units, comes to 2 food, 10
  // wood, 1 metal_1 and 1 clouth_1. The digit in a class name equals qlt, whereas the one in
  // title_key can differ: shooter2 has "units.shooting.1".
  static const Table<std::string, UnitClass> classes{
      {"warrior1",
       {.qlt = 1,
        .count = {10000, 4000, 10},
        .title_key = "units.barracks.1",
        .school = "barracks",
        .icon = "_warrior1",
        .image = "warrior1",
        .required = 1,
        .combat = {.melee = true, .attack = 3, .attack_walls = 1, .hp = 7},
        .buy = {{"food", 0.2}, {"wood", 1}, {"metal_1", 0.1}, {"clouth_1", 0.1}},
        .time_coefficient = 1,
        .queue = 11}},
      {"warrior2",
       {.qlt = 2,
        .count = {15000, 5000, 20},
        .title_key = "units.barracks.2",
        .school = "barracks",
        .icon = "_warrior2",
        .image = "warrior2",
        .required = 4,
        .combat = {.melee = true, .attack = 4, .attack_walls = 2, .hp = 8},
        .buy = {{"food", 0.3}, {"wood", 1.5}, {"metal_1", 0.3}, {"clouth_1", 0.3}},
        .time_coefficient = 1.1,
        .queue = 12}},
      {"shooter2",
       {.qlt = 2,
        .count = {1100, 500, 10},
        .title_key = "units.shooting.1",
        .school = "shooting",
        .icon = "_shooting2",
        .image = "shooting2",
        .required = 4,
        .combat = {.range = true, .attack = 5, .attack_walls = 2, .hp = 6},
        .buy = {{"food", 0.3}, {"wood", 1.5}, {"metal_1", 0.2}, {"clouth_1", 0.2}},
        .time_coefficient = 1.1,
        .queue = 21}},
  };
  return classes;
}

}  // namespace brisolt
