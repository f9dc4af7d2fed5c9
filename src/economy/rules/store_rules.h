#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/reference.h"

namespace brisolt {

/// What the shop lists on its tabs of goods.
enum class StoreKind { items, things, artefacts };

struct StoreEntry {
  int id = 0;
  std::string key;             ///< The item's `nameId` or the thing's `name`.
  std::optional<Amount> cost;  ///< In rubies.
};

/// The goods of a tab in their order: the items of the shop's list in its order, the listed things and the
/// artefacts by id.
std::vector<StoreEntry> store_entries(const Reference& reference, StoreKind kind);

struct GoldPack {
  int id = 0;
  Amount rubies = 0;
  Amount gold = 0;
};
/// The shop records whose name begins with "gold", the smallest first.
std::vector<GoldPack> gold_packs(const Reference& reference);

/// The label of a gold pack: one of the five amounts that packs come in, and "2 000 000" for any other.
std::string gold_pack_label(Amount gold);

/// Whether the buy button serves the entry: it has a price that the rubies cover, and it is no gift.
bool can_buy(const StoreEntry& entry, Amount rubies);

}  // namespace brisolt
