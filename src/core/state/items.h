#pragma once

#include <string>

#include "core/state/table.h"

namespace brisolt {

/// What the player holds of potions, chests, artefacts and the like.
struct Items {
  ItemCounts items;
  Table<ItemId, Millis> artifact;  ///< When the effect of each running artefact ends.

  /// Takes the whole record, or a bare map of counts as a record without artefacts.
  bool read(const Json& json);
  std::string to_json() const;
  /// For a reply's `items` in either form: a bare map replaces the counts and leaves the artefacts running.
  bool update(const Json& json);
};

/// The player's equipment.
struct Things {
  Table<ThingId, Amount> list;
  Table<int, ThingId> slots;  ///< 1 crown, 2 necklace, 3 and 4 rings. An empty slot holds 0 or is absent.
  UnknownFields unknown;

  void fields(auto& field) {
    field("list", list);
    field("slots", slots);
  }
};

}  // namespace brisolt
