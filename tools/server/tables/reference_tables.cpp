/*
 * Puts the tables together on the first call and hands out that same object ever after; the
 * language makes concurrent first calls wait for the one that builds it.
 */
#include "server/tables/reference_tables.h"

#include <fmt/format.h>

#include "server/tables/resource_table.h"

namespace brisolt::server {

const Reference& reference_tables() {
  static const Reference tables = [] {
    Reference reference;
    for (const auto& each : resource_table) reference.resources.push_back({each.id, std::string(each.key)});
    add_building_tables(reference);
    add_unit_table(reference);
    add_goods_tables(reference);
    add_reward_tables(reference);
    return reference;
  }();
  return tables;
}

// Levels up to 15 give "_1", 16 to 23 "_2", and from 24 both comparisons count, for "_3".
std::string material(std::string_view family, int level) {
  constexpr int second_tier = 16;
  constexpr int third_tier = 24;
  return fmt::format("{}_{}", family, 1 + (level >= second_tier) + (level >= third_tier));
}

}  // namespace brisolt::server
