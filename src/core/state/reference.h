#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/reference_rows.h"

namespace brisolt {

struct Things;

/// The tables that the server sends at every load. A look-up gives null for what they don't hold.
struct Reference {
  Table<ThingId, ThingRow> things;
  Table<std::string, Rows<UpgradeRow>> upgrades;  ///< By kind of building, from level 0 on.
  Table<ItemId, ItemRow> items;
  Rows<SlotRow> slots;  ///< `slots.get(n)` describes slot n.
  Table<int, LevelRow> levels;
  std::vector<UnitRow> units;
  std::vector<ResourceRow> resources;
  Table<int, GiftRow> gifts;
  Table<int, BuildingRow> building;  ///< By type.
  Table<int, StoreRow> store;
  Table<int, SkinRow> skins;
  UnknownFields unknown;

  /// Replaces the table of that name. False, and no change, for an unknown name or an unusable value.
  bool replace(std::string_view name, const Json& table);

  /// The figures of that level, with the cost and the time of reaching it.
  const UpgradeRow* upgrade(std::string_view kind, int level) const;
  const UnitRow* unit(UnitId id) const;
  const BuildingRow* building_named(std::string_view kind) const;
  std::optional<int> res_id(std::string_view name) const;
  /// The percentage that the worn things give of one kind of bonus, such as "hospitalAmount".
  double worn_bonus(const Things& equipment, std::string_view kind) const;

  void fields(auto& field) {
    field("things", things);
    field("upgrades", upgrades);
    field("items", items);
    field("slots", slots);
    field("levels", levels);
    field("units", units);
    field("resources", resources);
    field("gifts", gifts);
    field("building", building);
    field("store", store);
    field("skins", skins);
  }
};

}  // namespace brisolt
