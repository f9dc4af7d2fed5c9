/*
 * Looks up what a castle keeps safe in a fixed table with two amounts for each resource, and takes
 * the column that fits the castle's level.
 */
#include "military/reports/rules/castle_intelligence.h"

#include <array>

namespace brisolt {
namespace {

struct SafeRow {
  // Points at a string literal, so the pointer that safe_amounts() hands out stays valid after the
  // call.
  const char* resource;
  Amount grown;  ///< From the fourth level on.
  Amount young;  ///< Up to the third.
};
constexpr std::array<SafeRow, 11> safe_rows{{{"gold", 10000, 500000},
                                             {"food", 1000, 5000},
                                             {"wood", 500, 3000},
                                             {"cotton", 500, 3000},
                                             {"ore_1", 200, 300},
                                             {"clouth_1", 100, 250},
                                             {"metal_1", 100, 400},
                                             {"clouth_2", 80, 50},
                                             {"metal_2", 80, 50},
                                             {"clouth_3", 50, 30},
                                             {"metal_3", 50, 30}}};
constexpr int last_young_level = 3;

}  // namespace

std::vector<SafeAmount> safe_amounts(int castle_level) {
  std::vector<SafeAmount> amounts;
  amounts.reserve(safe_rows.size());
  for (const SafeRow& row : safe_rows) {
    // For gold, level 3 gives 500000 and level 4 gives 10000. A level of 0 or below counts as
    // young too.
    amounts.push_back({row.resource, castle_level <= last_young_level ? row.young : row.grown});
  }
  return amounts;
}

}  // namespace brisolt
