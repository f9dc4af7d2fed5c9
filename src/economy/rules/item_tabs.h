#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/items.h"
#include "core/state/reference.h"

namespace brisolt {

/// The tabs of the items screen, in their order on it.
enum class ItemTab { items, things, artefacts, events };
inline constexpr std::array item_tabs{ItemTab::items, ItemTab::things, ItemTab::artefacts, ItemTab::events};
std::string_view tab_name(ItemTab tab);

/// One cell of a tab: what it shows, without its texts and picture.
struct TabEntry {
  int id = 0;  ///< An item, a gem (-1 to -4) or a thing.
  Amount count = 0;
  int target = 0;  ///< The use-target code, for the items tab; 0 elsewhere.
};

/// What a tab lists, in cell order. Items and event goods without a key, and things without a record, are left out;
/// `skipped` gets each of them.
struct TabContents {
  std::vector<TabEntry> entries;
  std::vector<TabEntry> skipped;
};

struct Holdings {
  const Items& items;
  const Things& things;
  const Resources& res;
  const std::vector<ItemId>& tree_slots;  ///< What hangs on the New Year tree.
  bool tree_counts = false;               ///< Whether what hangs there is taken off the shown counts.
};

/// Items: the gems first (-4 to -1, each only while held), then items 1 to 999 by id. Things and events in the order of
/// their tables. Artefacts: always 1000 to 1006.
TabContents tab_contents(ItemTab tab, const Holdings& held, const Reference& reference);

/// Whether the items screen offers "use" for an entry of the items tab.
bool usable_from_bag(ItemId id, int target);

/// The chance, in percent, that a chest opens at once; nothing for an id that is no chest.
std::optional<int> quick_open_chance(ItemId id);
/// A roll from 1 to 100 wins when it is at most the chance.
constexpr bool roll_wins(int roll, int chance) { return roll <= chance; }

/// The sound of using an artefact, or empty.
std::string artefact_sound(ItemId id);

/// The target of the task event that a use reports: the item's key, or "vip" for a key that has it in it.
std::string use_event_target(ItemId id);

/// The seconds that remain of an artefact's effect, which ends at `end` in milliseconds.
constexpr Seconds remaining_seconds(Millis end, Seconds now) { return end / 1000 - now; }

}  // namespace brisolt
