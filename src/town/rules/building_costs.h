#pragma once

#include <string_view>

#include "core/state/building.h"

namespace brisolt {

struct Reference;
struct UpgradeRow;

/// The cost, the time and the figures of the level above the building's. Null beyond the tables.
const UpgradeRow* next_level(const Reference& reference, const Building& building);

Resources creation_cost(const Reference& reference, std::string_view kind);

/// A resource that the stock does not list is not compared.
bool can_afford(const Resources& stock, const Resources& cost);

}  // namespace brisolt
