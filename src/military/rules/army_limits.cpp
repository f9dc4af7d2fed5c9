/*
 * Looks up the largest army in a table indexed by the military centre's level.
 */
#include "military/rules/army_limits.h"

#include <algorithm>
#include <array>

namespace brisolt {
namespace {

constexpr std::array<Amount, 29> caps{2000,  2800,  3300,  3800,  4300,  4800,  5300,  5800,  6200,  6600,
                                      7000,  7400,  7800,  8200,  8600,  9000,  9400,  9800,  10200, 10600,
                                      11000, 11400, 11800, 12200, 12500, 12800, 13100, 13500, 14000};

}  // namespace

Amount get_max(int military_center_level) {
  // Levels outside the table take its nearest end: -1 gives 2000, 40 gives 14000.
  return caps[static_cast<std::size_t>(std::clamp(military_center_level, 0, static_cast<int>(caps.size()) - 1))];
}

}  // namespace brisolt
