/*
 * Turns item and thing records from replies into changes of what the player holds, and compares
 * two states to tell what was gained. The list form of a reply is first counted per id and then
 * added, while the object forms go to the record's own update. The comparisons report growth only
 * and leave both states untouched.
 */
#include "economy/rules/item_records.h"

#include <algorithm>
#include <cctype>

#include "data/db_items.h"

namespace brisolt {

std::string item_picture(ItemId id) {
  const std::string* key = db_items().get(id);
  if (!key) return {};
  return (is_artefact(id) ? "artefacts/" : "items/") + *key + ".png";
}

std::string thing_picture(const ThingRow& thing) { return "things/" + thing.name + ".png"; }

std::string bonus_kind(std::string_view bonusStr) {
  std::string kind(bonusStr);
  // The parameter is unsigned because isdigit is undefined for negative char values.
  std::erase_if(kind, [](unsigned char c) { return std::isdigit(c) != 0; });
  return kind;
}

ItemCounts listed_items(const Json& list) {
  ItemCounts gained;
  for (const Json& entry : list.elements()) {
    // Entries that do not read as an id are passed over. The list [5, 5, 7] gives two of 5 and one
    // of 7.
    const auto id = read_as<ItemId>(entry);
    if (id) ++gained[*id];
  }
  return gained;
}

bool take_items(Items& held, const Json& items) {
  if (items.is_list()) {
    add_items(held, listed_items(items));
    return true;
  }
  return items.is_object() && held.update(items);
}

void add_items(Items& held, const ItemCounts& gained) {
  for (const auto& [id, count] : gained) held.items[id] += count;
}

void take_one(Items& held, ItemId id) {
  const auto found = held.items.find(id);
  if (found == held.items.end()) return;
  // A count of 1 or less removes the entry, so no zero count stays behind.
  if (--found->second < 1) held.items.erase(found);
}

std::optional<Things> read_things(const Json& things) {
  const Json inner = things["things"];
  Things record;
  // Reads the inner object when there is one, otherwise the value itself. A failed read returns
  // nothing, so a half-filled record never gets out.
  if (!brisolt::read(inner.is_object() ? inner : things, record)) return {};
  return record;
}

Table<ThingId, Amount> things_gained(const Things& before, const Things& after) {
  Table<ThingId, Amount> gained;
  for (const auto& [id, count] : after.list) {
    // Going from 2 to 5 reports 3. A fall or an equal count is left out, and a thing missing from
    // the later state is not visited.
    const Amount growth = count - before.list.of(id);
    if (growth > 0) gained[id] = growth;
  }
  return gained;
}

std::optional<ThingId> worn_in(const Things& things, int slot) {
  const ThingId id = things.slots.of(slot);
  if (id == 0) return {};
  return id;
}

Resources risen(const Resources& before, const Resources& after) {
  Resources gained;
  for (const auto& [key, amount] : after) {
    const Amount* held = before.get(key);
    if (held && *held < amount) gained[key] = amount - *held;
  }
  return gained;
}

}  // namespace brisolt
