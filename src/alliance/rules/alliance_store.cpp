/*
 * Picks the store's goods that the item database knows and sorts them by price; equal prices keep
 * the table's order.
 */
#include "alliance/rules/alliance_store.h"

#include <algorithm>

#include "data/db_items.h"

namespace brisolt {

std::vector<StoreGood> store_goods(const Table<ItemId, Amount>& store) {
  std::vector<StoreGood> goods;
  for (const auto& [item, price] : store) {
    if (db_items().get(item)) goods.push_back({item, price});
  }
  std::ranges::stable_sort(goods, {}, &StoreGood::price);
  return goods;
}

}  // namespace brisolt
