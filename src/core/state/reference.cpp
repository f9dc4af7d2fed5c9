/*
 * Finds rows in the server's tables, by key where the table has one and otherwise by a search that
 * takes the first match. The pointers lead into the tables themselves, so don't keep one across a
 * `replace` of its table.
 */
#include "core/state/reference.h"

#include <algorithm>

#include "core/state/items.h"

namespace brisolt {

bool Reference::replace(std::string_view name, const Json& table) {
  bool replaced = false;
  // `fields` visits every table, but only the one of that name is read; `read` leaves it alone on
  // failure.
  auto read_if_named = [&](std::string_view field, auto& value) {
    if (field == name) replaced = read(table, value);
  };
  fields(read_if_named);
  return replaced;
}

const UpgradeRow* Reference::upgrade(std::string_view kind, int level) const {
  const auto* rows = upgrades.get(kind);
  // Rows count from 1 and levels from 0, so level 4 is row 5.
  return rows ? rows->get(std::int64_t{level} + 1) : nullptr;
}

const UnitRow* Reference::unit(UnitId id) const {
  const auto found = std::ranges::find(units, id, &UnitRow::id);
  return found == units.end() ? nullptr : &*found;
}

const BuildingRow* Reference::building_named(std::string_view kind) const {
  const auto found = std::ranges::find_if(building, [&](const auto& entry) { return entry.second.name == kind; });
  return found == building.end() ? nullptr : &found->second;
}

std::optional<int> Reference::res_id(std::string_view name) const {
  const auto found = std::ranges::find(resources, name, &ResourceRow::name);
  return found == resources.end() ? std::nullopt : std::optional(found->id);
}

double Reference::worn_bonus(const Things& equipment, std::string_view kind) const {
  double sum = 0;
  for (const auto& [slot, id] : equipment.slots) {
    // An id without a row adds nothing; matching bonuses of 5 and 10 give 15.
    if (const ThingRow* thing = things.get(id); thing && thing->bonusStr == kind) sum += thing->bonus;
  }
  return sum;
}

}  // namespace brisolt
