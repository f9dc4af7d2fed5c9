#pragma once

#include <array>
#include <optional>
#include <string>

namespace brisolt {

/// The keys of the top panel's counters, row by row.
using ShownResources = std::array<std::string, 8>;

/// Metal and cloth are those of the castle's tier; of the highest, while its level is not known.
ShownResources shown_resources(std::optional<int> castle_level);

}  // namespace brisolt
