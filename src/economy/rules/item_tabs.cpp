/*
 * Decides what each tab of the items screen lists and what follows from using an entry. A tab is
 * handed to one helper, which reads the holdings without changing them and splits them into
 * entries to show and entries skipped for lack of a key or record. The remaining functions answer
 * questions about a single id, such as whether it can be used, its sound or its event target. The
 * target code that the items tab stores is the one the use check expects.
 */
#include "economy/rules/item_tabs.h"

#include <algorithm>

#include "data/db_items.h"
#include "economy/rules/item_records.h"

namespace brisolt {
namespace {

constexpr std::pair<ItemId, std::string_view> gems[] = {
    {-4, "stone_viol"}, {-3, "stone_green"}, {-2, "stone_blue"}, {-1, "stone_red"}};

TabContents bag_items(const Holdings& held, const Reference& reference) {
  TabContents contents;
  for (const auto& [id, key] : gems) {
    const Amount amount = held.res.of(key);
    if (amount > 0) contents.entries.push_back({id, amount, 0});
  }
  for (const auto& [id, count] : held.items.items) {
    // Keeps negative ids, already listed as gems above, and the artefact ids from 1000 up out of
    // this tab.
    if (id < 1 || id > 999) continue;
    const ItemRow* row = reference.items.get(id);
    // An item without a reference row gets target 0, which usable_from_bag() refuses.
    TabEntry entry{id, count, row ? row->target : 0};
    (db_items().get(id) ? contents.entries : contents.skipped).push_back(entry);
  }
  return contents;
}

TabContents event_goods(const Holdings& held) {
  TabContents contents;
  for (const auto& [id, count] : held.items.items) {
    if (!is_event_good(id)) continue;
    Amount shown = count;
    // Holding 3 with 2 on the tree shows 1. When all 3 hang there the good is neither shown nor
    // skipped.
    if (held.tree_counts) shown -= std::ranges::count(held.tree_slots, id);
    if (!db_items().get(id)) {
      // The skipped entry carries the full count, without the tree taken off.
      contents.skipped.push_back({id, count, 0});
    } else if (shown >= 1) {
      contents.entries.push_back({id, shown, 0});
    }
  }
  return contents;
}

TabContents worn_things(const Holdings& held, const Reference& reference) {
  TabContents contents;
  for (const auto& [id, count] : held.things.list) {
    (reference.things.get(id) ? contents.entries : contents.skipped).push_back({id, count, 0});
  }
  return contents;
}

TabContents artefacts(const Holdings& held, const Reference& reference) {
  TabContents contents;
  // Walks the id range instead of the holdings, so an artefact that is not held still gets its
  // cell.
  for (ItemId id = item_ids::first_artefact; id <= item_ids::last_artefact; ++id) {
    const ItemRow* row = reference.items.get(id);
    contents.entries.push_back({id, held.items.items.of(id), row ? row->target : 0});
  }
  return contents;
}

}  // namespace

std::string_view tab_name(ItemTab tab) {
  switch (tab) {
    case ItemTab::items: return "items";
    case ItemTab::things: return "things";
    case ItemTab::artefacts: return "artefacts";
    case ItemTab::events: return "events";
  }
  return "items";
}

TabContents tab_contents(ItemTab tab, const Holdings& held, const Reference& reference) {
  switch (tab) {
    case ItemTab::items: return bag_items(held, reference);
    case ItemTab::things: return worn_things(held, reference);
    case ItemTab::artefacts: return artefacts(held, reference);
    case ItemTab::events: return event_goods(held);
  }
  return {};
}

// The listed ids are refused whatever their target. After that, targets 0 and 1 are refused, and
// 30 passes for elixir_run alone; other targets pass. Gems carry target 0 and so are never usable.
bool usable_from_bag(ItemId id, int target) {
  constexpr ItemId never[] = {item_ids::potion_teleport, item_ids::potion_rename, 111, 112, 113, 114, 115, 116};
  if (std::ranges::find(never, id) != std::end(never)) return false;
  if (target == 0 || target == 1) return false;
  return target != 30 || id == item_ids::elixir_run;
}

// With roll_wins(), a chance of 75 means that a roll of 75 still wins and 76 loses.
std::optional<int> quick_open_chance(ItemId id) {
  switch (id) {
    case item_ids::chest_1: return 75;
    case item_ids::chest_2: return 55;
    case item_ids::chest_3: return 35;
    default: return {};
  }
}

std::string artefact_sound(ItemId id) {
  constexpr std::string_view sounds[] = {"cube", "amphora", "gorn", "spear", "helmet", "cup", "horse"};
  // Must come before the lookup, since the id's distance from the first artefact is the index into
  // the names: the first id plays "cube", the one two above it "gorn". A new artefact needs its
  // name at the matching place.
  if (id < item_ids::first_artefact || id > item_ids::last_artefact) return {};
  return "artefact/" + std::string(sounds[id - item_ids::first_artefact]) + ".mp3";
}

std::string use_event_target(ItemId id) {
  const std::string key = db_items().of(id);
  return key.find("vip") != std::string::npos ? "vip" : key;
}

}  // namespace brisolt
