#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/reference.h"

namespace brisolt {

/// The forge's gems, in the order of its tabs.
inline constexpr std::array<std::string_view, 4> forge_gems{"stone_green", "stone_blue", "stone_red", "stone_viol"};

struct GemCost {
  std::string gem;
  Amount amount = 0;
};

/// What a piece costs at the forge: the one gem of its price. Nothing for a thing that no gem buys.
std::optional<GemCost> gem_cost(const ThingRow& thing);

/// The pieces that the gem buys: the crowns, then the necklaces, then the rings; at most `cells`.
std::vector<ThingId> forge_list(const Reference& reference, std::string_view gem, std::size_t cells = 12);

/// The kind that a forged piece reports: "crown", "amulet", "ring" or "no data".
std::string piece_type(const std::vector<int>& slots);

/// Half the cost, kept with its half.
constexpr double refund_of(Amount cost) { return static_cast<double>(cost) / 2; }

}  // namespace brisolt
