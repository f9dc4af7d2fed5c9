#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/state/record.h"

namespace brisolt {

struct Config;
struct Reference;

struct HourlyOutput {
  std::string_view resource;
  std::optional<Amount> amount;  ///< Absent for what the level cannot make.

  friend bool operator==(const HourlyOutput&, const HourlyOutput&) = default;
};

/// What a level of the kind makes in an hour, with the player's bonuses; empty for a kind that makes nothing.
/// `building` tells one guild of miners from another: an id that the town lacks stands for a guild yet to be built.
std::vector<HourlyOutput> hourly_output(const Config& config, const Reference& reference, std::string_view kind,
                                        int level, Id building);

}  // namespace brisolt
