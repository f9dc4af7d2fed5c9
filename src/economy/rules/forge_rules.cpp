/*
 * Works out which pieces a gem buys at the forge and what kind a piece is, both from the reference
 * data. The listing asks for each thing's gem price and then sorts by the slots the thing fits.
 * Nothing here keeps state.
 */
#include "economy/rules/forge_rules.h"

namespace brisolt {

std::optional<GemCost> gem_cost(const ThingRow& thing) {
  for (const auto& [key, amount] : thing.price) {
    if (key.starts_with("stone_")) return GemCost{key, amount};
  }
  return {};
}

std::vector<ThingId> forge_list(const Reference& reference, std::string_view gem, std::size_t cells) {
  std::vector<ThingId> list;
  // Each pass walks the whole table, so the order of the passes sets the order of the kinds, and
  // table order holds within a kind. The limit is shared, so early kinds can crowd out later ones.
  const auto pass = [&](auto fits) {
    for (const auto& [id, thing] : reference.things) {
      const auto cost = gem_cost(thing);
      if (cost && cost->gem == gem && fits(thing.target) && list.size() < cells) list.push_back(id);
    }
  };
  pass([](const std::vector<int>& slots) { return slots.size() == 1 && slots[0] == 1; });
  pass([](const std::vector<int>& slots) { return slots.size() == 1 && slots[0] == 2; });
  pass([](const std::vector<int>& slots) { return slots.size() == 2; });
  return list;
}

// The ring test comes first, so {3, 4} is a ring, and so is any pair whose second slot is 4. An
// empty list reads as 0 and gives "no data".
std::string piece_type(const std::vector<int>& slots) {
  const int first = slots.empty() ? 0 : slots[0];
  const int second = slots.size() > 1 ? slots[1] : 0;
  if (first == 3 || second == 4) return "ring";
  if (first == 1) return "crown";
  if (first == 2) return "amulet";
  return "no data";
}

}  // namespace brisolt
