#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brisolt {

/// Cuts off the fraction of a formula's result. The server's figures go into formulas, so what is absurdly large is
/// capped, and what is not a number counts as 0.
inline std::int64_t to_whole(double value) {
  constexpr double largest = 1e15;
  return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -largest, largest));
}

}  // namespace brisolt
