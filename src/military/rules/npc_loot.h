#pragma once

#include <string>
#include <vector>

#include "core/helpers/constants.h"

namespace brisolt {

/// What a monster of that kind may drop, as item names, in the order shown; a kind out of range counts as the first.
const std::vector<std::string>& npc_loot(int kind);

}  // namespace brisolt
