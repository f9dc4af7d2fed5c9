/*
 * Lists the units under a numbering of their own, with school, required level, price and speed of
 * creation. A small helper writes out the prices, and the list is built once, on the first call.
 */
#include "data/lib_units.h"

#include <fmt/format.h>

namespace brisolt {
namespace {

/// A unit takes as much cloth as metal, both of one grade.
Table<std::string, double> price(int grade, double materials, double food, double wood) {
  // The grade picks the keys, and the one figure for materials fills two of them: price(1, 0.3,
  // 1.4, 1) gives clouth_1 0.3, metal_1 0.3, food 1.4 and wood 1.
  return {{fmt::format("clouth_{}", grade), materials},
          {fmt::format("metal_{}", grade), materials},
          {"food", food},
          {"wood", wood}};
}

}  // namespace

// The rows are not sorted, so a unit has to be found by its id and not by its position: the first
// row is 13. Names do not identify a unit either, since 2 and 4 are both "Spearman".
const std::vector<UnitRecord>& libUnits() {
  // The values are positional and must follow the order of fields in UnitRecord. Each row stops at
  // speed_create, so upkeep, attack, defense and health keep their defaults.
  static const std::vector<UnitRecord> units{
      {13, "Crossbowman", 7, 12, price(1, 0.3, 1.4, 1), 0.0794},
      {11, "Shooter", 7, 4, price(1, 0.1, 0.2, 1), 0.101},
      {12, "Archer", 7, 8, price(1, 0.3, 0.3, 1.5), 0.0855},
      {17, "Royal crossbowman", 7, 28, price(3, 0.3, 1.6, 1.8), 0.0585},
      {16, "Royal acher", 7, 24, price(3, 0.3, 1.6, 1.8), 0.0585},
      {14, "Heavy archer", 7, 16, price(1, 0.3, 1.6, 1.8), 0.0694},
      {25, "Royal knight", 6, 24, price(3, 0.3, 1.6, 1.8), 0.0427},
      {22, "Chevalier", 6, 12, price(1, 0.3, 1.6, 1.8), 0.0617},
      {20, "rider", 6, 4, price(1, 0.3, 1.6, 1.8), 0.0794},
      {24, "Heavy chevalier", 6, 20, price(2, 0.3, 1.6, 1.8), 0.0483},
      {23, "Heavy knight", 6, 16, price(2, 0.3, 1.6, 1.8), 0.0505},
      {33, "Heavy catapult", 8, 20, price(2, 0.3, 1.6, 1.8), 0.0065},
      {35, "Royal catapult", 8, 28, price(3, 0.3, 1.6, 1.8), 0.0056},
      {31, "Catapult", 8, 12, price(1, 0.3, 1.6, 1.8), 0.0079},
      {32, "Heavy ram", 8, 16, price(2, 0.3, 1.6, 1.8), 0.0069},
      {34, "Siege tower", 8, 24, price(3, 0.3, 1.6, 1.8), 0.0058},
      {3, "Swordsman", 5, 8, price(1, 0.3, 1.4, 1), 0.0855},
      {7, "Royal Swordsman", 5, 24, price(3, 0.3, 1.6, 1.8), 0.0585},
      {1, "Rookie", 5, 1, price(1, 0.1, 0.2, 1), 0.1111},
      {4, "Spearman", 5, 12, price(1, 0.3, 1.6, 1.8), 0.0794},
      {5, "Heavy Swordsman", 5, 16, price(2, 0.3, 1.6, 1.8), 0.0694},
      {8, "Royal Spearman", 5, 28, price(3, 0.3, 1.6, 1.8), 0.0556},
      {15, "Heavy crossbowman", 7, 20, price(2, 0.3, 1.6, 1.8), 0.0654},
      {26, "Royal chevalier", 6, 28, price(3, 0.3, 1.6, 1.8), 0.0397},
      {21, "Knight", 6, 8, price(1, 0.3, 1.6, 1.8), 0.0654},
      {30, "Ram", 8, 8, price(1, 0.3, 1.6, 1.8), 0.0085},
      {6, "Heavy spearman", 5, 20, price(2, 0.3, 1.6, 1.8), 0.0654},
      {2, "Spearman", 5, 4, price(1, 0.3, 0.3, 1.5), 0.101},
  };
  return units;
}

}  // namespace brisolt
