/*
 * Turns the reference tables into what the shop shows: the goods of a tab, the gold packs with
 * their labels, and whether an entry can be bought. Fixed key lists choose the items and things,
 * while ids and prices come from the reference on each call, so nothing is stored here.
 */
#include "economy/rules/store_rules.h"

#include <algorithm>
#include <array>

namespace brisolt {
namespace {

constexpr std::array<std::string_view, 35> item_list{
    "elixir_def_s",    "elixir_def_m", "elixir_def_l",  "elixir_run", "potion_heal_m", "potion_heal_s",
    "potion_teleport", "salute",       "potion_morale", "vip_1",      "vip_2",         "vip_3",
    "skin3",           "skin4",        "skin5",         "skin7",      "skin8",         "boost_r5",
    "boost_r10",       "boost_r20",    "boost_r60",     "boost_r180", "boost_r480",    "boost_b5",
    "boost_b10",       "boost_b20",    "boost_b60",     "boost_b180", "boost_b480",    "potion_reskill",
    "potion_avatar",   "vip_100p",     "vip_500p",      "vip_2500p",  "vip_10000p"};

// Only membership counts here: store_entries goes through the reference's things, so the order of
// this list has no effect, unlike that of item_list.
constexpr std::array<std::string_view, 10> thing_list{"equip_4_4_1", "equip_4_4_2", "equip_4_4_3", "equip_5_4_1",
                                                      "equip_5_4_2", "equip_5_4_3", "equip_6_4_1", "equip_6_4_2",
                                                      "equip_7_4_1", "equip_7_4_2"};
constexpr ThingId never_sold = 232;

// Zero or less becomes no price rather than a price of 0, so the entry is still listed but can_buy
// refuses it.
std::optional<Amount> price_in_rubies(Amount ruby) {
  if (ruby <= 0) return {};
  return ruby;
}

}  // namespace

std::vector<StoreEntry> store_entries(const Reference& reference, StoreKind kind) {
  std::vector<StoreEntry> entries;
  switch (kind) {
    case StoreKind::items:
      // The key list is the outer loop because its order is the order on the tab. A key without an
      // item adds nothing, and a `nameId` shared by several items adds each of them.
      for (const std::string_view key : item_list) {
        for (const auto& [id, item] : reference.items) {
          if (item.nameId == key) entries.push_back({id, item.nameId, price_in_rubies(item.price.ruby)});
        }
      }
      break;
    case StoreKind::things:
      for (const auto& [id, thing] : reference.things) {
        const Amount ruby = thing.price.of("ruby");
        // Unlike an item, a thing without a ruby price is left out altogether.
        if (ruby > 0 && id != never_sold && std::ranges::find(thing_list, thing.name) != thing_list.end()) {
          entries.push_back({id, thing.name, ruby});
        }
      }
      break;
    case StoreKind::artefacts:
      for (const auto& [id, item] : reference.items) {
        if (id > 999 && id < 1100) entries.push_back({id, item.nameId, price_in_rubies(item.price.ruby)});
      }
      break;
  }
  return entries;
}

std::vector<GoldPack> gold_packs(const Reference& reference) {
  std::vector<GoldPack> packs;
  for (const auto& [id, record] : reference.store) {
    if (record.name.starts_with("gold")) packs.push_back({id, record.price.ruby, record.gold});
  }
  // The sort is stable, so packs with equal gold keep the order they have in the reference.
  std::ranges::stable_sort(packs, {}, &GoldPack::gold);
  return packs;
}

std::string gold_pack_label(Amount gold) {
  switch (gold) {
    case 15'000: return "15 000";
    case 50'000: return "50 000";
    case 120'000: return "120 000";
    case 330'000: return "330 000";
    case 750'000: return "750 000";
    default: return "2 000 000";
  }
}

bool can_buy(const StoreEntry& entry, Amount rubies) {
  // These ids are refused whatever they cost and however many rubies there are.
  if (entry.id >= 80 && entry.id <= 82) return false;
  return entry.cost && *entry.cost <= rubies;
}

}  // namespace brisolt
