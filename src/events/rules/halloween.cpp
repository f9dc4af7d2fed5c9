/*
 * Picks the first recipe that the held ingredients allow and counts what a mix used.
 */
#include "events/rules/halloween.h"

#include <cstdlib>

namespace brisolt::halloween {

std::optional<Recipe> recipe_for(const ItemCounts& held) {
  for (const Recipe& recipe : recipes) {
    bool affordable = true;
    for (std::size_t i = 0; i < ingredients.size(); ++i) affordable &= held.of(ingredients[i]) >= recipe.takes[i];
    // With 3, 1 and 0 held, the first two recipes fail and {3, 0, 0} is returned.
    if (affordable) return recipe;
  }
  return std::nullopt;
}

Amount used(Amount before, Amount after) {
  const auto counted = [](Amount count) { return count < 1 ? Amount{0} : count; };
  return std::abs(counted(before) - counted(after));
}

}  // namespace brisolt::halloween
