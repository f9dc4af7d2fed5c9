#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/state/table.h"

namespace brisolt {

/// The items that the game itself has a use for.
namespace item_ids {
inline constexpr ItemId potion_heal_m = 1;
inline constexpr ItemId potion_heal_s = 2;
inline constexpr ItemId potion_morale = 30;
inline constexpr ItemId potion_teleport = 40;
inline constexpr ItemId salute = 60;
inline constexpr ItemId elixir_def_l = 12;
inline constexpr ItemId potion_rename = 41;
inline constexpr ItemId elixir_run = 50;
inline constexpr ItemId chest_1 = 70;
inline constexpr ItemId chest_2 = 71;
inline constexpr ItemId chest_3 = 72;
inline constexpr ItemId potion_avatar = 120;
inline constexpr ItemId first_artefact = 1000;
inline constexpr ItemId last_artefact = 1006;
inline constexpr ItemId first_event_good = 2001;
inline constexpr ItemId last_event_good = 3999;
inline constexpr ItemId last_tree_decoration = 2004;
}  // namespace item_ids

/// Each item's key, which names its picture, its texts and its task events. The gems stand under -1 to -4.
const Table<ItemId, std::string>& db_items();
std::optional<ItemId> item_id_of(std::string_view key);

constexpr bool is_artefact(ItemId id) { return id >= 1000 && id <= 2000; }

}  // namespace brisolt
