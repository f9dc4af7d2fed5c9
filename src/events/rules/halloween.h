#pragma once

#include <array>
#include <optional>

#include "core/state/table.h"

namespace brisolt::halloween {

/// The three ingredients, from the one that every mix needs.
inline constexpr std::array<ItemId, 3> ingredients{2030, 2031, 2032};

/// When the cauldron goes cold and the prizes are handed out, in server seconds.
inline constexpr Seconds end_time = 1573516800;

/// What one mix takes of each ingredient, and the points it brings.
struct Recipe {
  std::array<Amount, 3> takes;
  Amount points;
};
/// The richest first: the server brews the first one that the player can afford.
inline constexpr std::array<Recipe, 3> recipes{{{{1, 1, 1}, 50}, {{1, 2, 0}, 25}, {{3, 0, 0}, 10}}};

/// The recipe that the held ingredients allow, if any.
std::optional<Recipe> recipe_for(const ItemCounts& held);
inline bool can_mix(const ItemCounts& held) { return recipe_for(held).has_value(); }

/// How many of the ingredient a mix took: the fall of its count, each side as 0 when below 1.
Amount used(Amount before, Amount after);

}  // namespace brisolt::halloween
