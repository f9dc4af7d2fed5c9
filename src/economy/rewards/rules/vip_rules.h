#pragma once

#include <optional>
#include <string>

#include "core/state/table.h"
#include "engine/base/clock.h"

namespace brisolt {

/// How long VIP still runs: days, hours and minutes, each with its letter, from the largest present; "d", "h" and "m"
/// come first and the order is reversed when the language reads from the right.
std::string vip_duration(Seconds left, bool right_to_left);

/// How far the points have come within the player's level, from 0 to 1, and the two figures written beside the bar;
/// nothing at the top level.
struct VipProgress {
  double share = 1;
  std::optional<std::pair<Amount, Amount>> figures;  ///< The points gathered in the level, and what it spans.
};
VipProgress vip_progress(const Table<int, Amount>& lvl_map, int level, Amount points);

}  // namespace brisolt
