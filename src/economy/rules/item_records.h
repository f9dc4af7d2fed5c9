#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/state/items.h"
#include "core/state/reference.h"
#include "data/db_items.h"

namespace brisolt {

constexpr bool is_chest(ItemId id) { return id >= item_ids::chest_1 && id <= item_ids::chest_3; }
constexpr bool is_gem(ItemId id) { return id >= -4 && id <= -1; }
constexpr bool is_event_good(ItemId id) { return id >= item_ids::first_event_good && id <= item_ids::last_event_good; }

/// The picture of an item, a gem or an event good under the images root: artefacts lie in "artefacts/", the rest in
/// "items/". Empty for an id that has no key.
std::string item_picture(ItemId id);
/// "things/" and the thing's key.
std::string thing_picture(const ThingRow& thing);
/// The key of a bonus kind's text: the kind without its digits, "hospitalAmount2" reading as "hospitalAmount".
std::string bonus_kind(std::string_view bonusStr);

/// A reply's `items` in any of its three forms. The whole record (`items` and `artifact`) replaces what is held; a bare
/// map of counts replaces the counts and leaves the artefacts running; a list of ids, the loot of a won chest, adds
/// one piece for each time an id is listed. False, and no change, when it is none of these.
bool take_items(Items& held, const Json& items);
/// The list form alone: each id listed, one piece each time.
ItemCounts listed_items(const Json& list);
/// Adds counts to what is held.
void add_items(Items& held, const ItemCounts& gained);
/// Takes one piece off; the entry goes when none is left.
void take_one(Items& held, ItemId id);

/// A reply's `things`, which the reply to an item's use may nest once more under a further `things`.
std::optional<Things> read_things(const Json& things);
/// What `after` holds more of than `before`: the growth of things held already, and the whole count of new ones.
Table<ThingId, Amount> things_gained(const Things& before, const Things& after);
/// The thing in a slot, or nothing for a slot that holds 0 or is absent.
std::optional<ThingId> worn_in(const Things& things, int slot);

/// The resources that rose between the two tables, by how much. A key that `before` lacks does not count.
Resources risen(const Resources& before, const Resources& after);

}  // namespace brisolt
