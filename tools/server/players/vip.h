#pragma once

#include <string>
#include <vector>

#include "server/state/player.h"

namespace brisolt::server {

/// The points at which each level begins.
Table<int, Amount> vip_thresholds();
/// For each level from 1, the percentages that it grants.
std::vector<Table<std::string, double>> vip_grants();

/// Adds points and time, and brings the level and the bonuses in line with them.
void add_vip(Player& player, Amount points, Millis now, Millis duration);

}  // namespace brisolt::server
