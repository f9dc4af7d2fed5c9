#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/state/table.h"

namespace brisolt::new_year {

inline constexpr int slot_count = 7;
inline constexpr ItemId toys = 2001;
inline constexpr ItemId lights = 2002;
inline constexpr ItemId star = 2003;

/// What may hang in a slot: the star at the top, two strings of lights and four toys.
enum class Kind { star, lights, toys };
/// Slots count from 1.
Kind kind_of_slot(int slot);
/// 2001 is a toy and 2002 a string of lights; anything else is taken for a star.
Kind kind_of_item(ItemId id);
/// The decoration that fills a slot of that kind.
ItemId item_of(Kind kind);
std::string_view key_of(Kind kind);

/// Seven empty slots.
std::vector<ItemId> generate_slots();

enum class Attached { hung, not_held, wrong_slot };
/// Hangs the item in the slot, or without one in the first free slot of its kind, else the first of its kind. The
/// slots are made seven long first.
Attached attach(std::vector<ItemId>& slots, const ItemCounts& held, ItemId id, std::optional<int> slot = {});
/// False for a slot outside 1 to 7.
bool detach(std::vector<ItemId>& slots, int slot);

/// The copies of the item that hang nowhere of its kind.
Amount free_copies(const std::vector<ItemId>& slots, const ItemCounts& held, ItemId id);
bool complete(const std::vector<ItemId>& slots);

/// What the server takes for the box under the tree.
inline constexpr std::array<std::pair<ItemId, Amount>, 3> gift_price{{{toys, 4}, {lights, 2}, {star, 1}}};

}  // namespace brisolt::new_year
