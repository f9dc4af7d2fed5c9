/*
 * Keeps a tree's decorations in a vector of item ids, where slot n is element n - 1 and 0 means
 * empty. kind_of_slot and kind_of_item sort slots and items into the same three kinds, and attach
 * and free_copies compare the two to tell whether an item is in its proper place. The caller owns
 * the vector, and attach and detach bring it to seven entries before they write.
 */
#include "events/rules/new_year_tree.h"

#include <algorithm>

namespace brisolt::new_year {

Kind kind_of_slot(int slot) {
  if (slot == 1) return Kind::star;
  if (slot == 2 || slot == 3) return Kind::lights;
  return Kind::toys;
}

Kind kind_of_item(ItemId id) {
  if (id == toys) return Kind::toys;
  if (id == lights) return Kind::lights;
  return Kind::star;
}

ItemId item_of(Kind kind) {
  switch (kind) {
    case Kind::star: return star;
    case Kind::lights: return lights;
    case Kind::toys: return toys;
  }
  return star;
}

std::string_view key_of(Kind kind) {
  switch (kind) {
    case Kind::star: return "star";
    case Kind::lights: return "lights";
    case Kind::toys: return "toys";
  }
  return "star";
}

std::vector<ItemId> generate_slots() { return std::vector<ItemId>(slot_count, 0); }

Attached attach(std::vector<ItemId>& slots, const ItemCounts& held, ItemId id, std::optional<int> slot) {
  // An item that is not held returns before the resize, so the vector stays untouched.
  if (!held.contains(id)) return Attached::not_held;
  slots.resize(slot_count, 0);
  const Kind kind = kind_of_item(id);
  if (slot) {
    if (*slot < 1 || *slot > slot_count || kind_of_slot(*slot) != kind) return Attached::wrong_slot;
    slots[static_cast<std::size_t>(*slot - 1)] = id;
    return Attached::hung;
  }
  std::optional<int> first;
  for (int n = 1; n <= slot_count; ++n) {
    if (kind_of_slot(n) != kind) continue;
    if (!first) first = n;
    if (slots[static_cast<std::size_t>(n - 1)] == 0) {
      slots[static_cast<std::size_t>(n - 1)] = id;
      return Attached::hung;
    }
  }
  // A kind has at least one slot, so first is set by now; a third string of lights replaces the
  // one in slot 2.
  slots[static_cast<std::size_t>(*first - 1)] = id;
  return Attached::hung;
}

bool detach(std::vector<ItemId>& slots, int slot) {
  if (slot < 1 || slot > slot_count) return false;
  slots.resize(slot_count, 0);
  slots[static_cast<std::size_t>(slot - 1)] = 0;
  return true;
}

Amount free_copies(const std::vector<ItemId>& slots, const ItemCounts& held, ItemId id) {
  Amount hung = 0;
  for (std::size_t i = 0; i < slots.size() && i < slot_count; ++i) {
    // An id in a slot of another kind is not counted as hung.
    if (slots[i] == id && kind_of_slot(static_cast<int>(i) + 1) == kind_of_item(id)) ++hung;
  }
  return held.of(id) - hung;
}

bool complete(const std::vector<ItemId>& slots) {
  return slots.size() >= slot_count &&
         std::none_of(slots.begin(), slots.begin() + slot_count, [](ItemId id) { return id == 0; });
}

}  // namespace brisolt::new_year
