#pragma once

#include <vector>

#include "core/state/table.h"

namespace brisolt {

/// What the alliance store offers, for donation points.
struct AllianceStore {
  Amount upoints = 0;           ///< The player's donation points.
  Table<ItemId, Amount> store;  ///< Item id to its price.
  UnknownFields unknown;

  void fields(auto& field) {
    field("upoints", upoints);
    field("store", store);
  }
};

struct StoreGood {
  ItemId item = 0;
  Amount price = 0;
};

/// The goods whose items the client knows, the cheapest first.
std::vector<StoreGood> store_goods(const Table<ItemId, Amount>& store);

}  // namespace brisolt
