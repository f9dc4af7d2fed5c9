/*
 * Lists the resources with their worth and the stocks that go with each; `reference_tables` copies
 * only the id and the key, in this order.
 */
#pragma once

#include <string_view>

#include "core/state/record.h"

namespace brisolt::server {

struct ResourceKind {
  int id;
  std::string_view key;
  double worth;  ///< In gold. What has none is neither traded nor plundered.
  Amount beginner_stock;
  Amount veteran_stock;
};

// The ids have gaps, 4 to 7 and 14 to 20, so an id is no index into this table.
inline constexpr ResourceKind resource_table[] = {
    {1, "wood", 1, 6000, 240'000}, {2, "food", 1, 5000, 180'000},    {3, "cotton", 2, 2500, 64'000},
    {4, "ore_1", 3, 2500, 52'000}, {7, "metal_1", 10, 600, 21'000},  {8, "metal_2", 25, 0, 800},
    {9, "metal_3", 60, 0, 0},      {10, "clouth_1", 8, 600, 19'000}, {11, "clouth_2", 20, 0, 800},
    {12, "clouth_3", 50, 0, 0},    {13, "gold", 1, 3000, 125'000},   {14, "ruby", 0, 300, 4500},
    {20, "stone_green", 0, 0, 60}, {21, "stone_blue", 0, 0, 35},     {22, "stone_red", 0, 0, 15},
    {23, "stone_viol", 0, 0, 5},
};

}  // namespace brisolt::server
