#pragma once

#include <algorithm>
#include <array>

#include "core/state/record.h"
#include "engine/base/color.h"

namespace brisolt {

/// By danger class, from 1.
inline constexpr std::array DANGER_COLOR{rgb(0x00c600), rgb(0xbcd800), rgb(0xffea00), rgb(0xff8a00), rgb(0xd00000)};

/// How a foe compares with the player's army: from 1, much weaker, to 5, much stronger. No power counts as 1.
constexpr int danger_class(Amount foe, Amount own) {
  constexpr std::array lower_bounds{-25.0, -10.0, 10.0, 26.0};
  const auto at_least_one = [](Amount power) { return static_cast<double>(std::max<Amount>(power, 1)); };
  const double lead = (1 - at_least_one(own) / at_least_one(foe)) * 100;
  return 1 + static_cast<int>(std::ranges::count_if(lower_bounds, [lead](double bound) { return lead >= bound; }));
}

}  // namespace brisolt
