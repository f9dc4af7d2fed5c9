/*
 * Fills in what can be bought: items, equipment, gold packs and skins. Prices stand in short lists
 * and the ids come from counting along them, so an entry put in the middle shifts the ids after
 * it. Equipment is made in two steps that share one run of ids, the second going on where the
 * first stopped.
 */
#include <fmt/format.h>

#include "data/db_items.h"
#include "server/tables/item_ids.h"
#include "server/tables/reference_tables.h"

namespace brisolt::server {
namespace {

/// An item's `target`: where the client offers to use it.
enum Use { elsewhere = 0, on_army = 1, from_the_bag = 10, on_the_map = 30 };

/// Items with consecutive ids. One without a price is not for sale.
struct Shelf {
  // Goes with the first price, and each further price with the next id: the shelf at 10 has three
  // prices and so holds 10, 11 and 12.
  ItemId first;
  Use use;
  // An item that is not for sale still needs its 0 here, or the ones after it would take the wrong
  // ids.
  std::vector<Amount> rubies;
};

// No two shelves may reach the same id, since `add_items` assigns by id and the later one would
// replace the earlier. The six prices from boost_b5, 101, end at 106, short of boost_r5 at 111.
std::vector<Shelf> shelves() {
  return {
      {item::potion_heal_m, on_army, {40, 10}},
      {10, from_the_bag, {60, 150, 400}},   // Shields.
      {20, from_the_bag, {80, 450, 1500}},  // Days of VIP.
      {item::potion_morale, on_army, {25}},
      {item::potion_teleport, on_the_map, {200}},
      {41, elsewhere, {100}},  // A new name.
      {item::elixir_run, on_the_map, {50}},
      {51, from_the_bag, {60, 140, 320, 60, 140, 320}},  // Attack and defence.
      {item::salute, from_the_bag, {15}},
      {item::chest_1, from_the_bag, {30, 80, 200}},
      {80, from_the_bag, {50, 150, 400}},  // Gifts.
      {90, from_the_bag, {120}},           // The traveller's chest.
      {item::boost_b5, elsewhere, {5, 9, 16, 40, 100, 240}},
      {item::boost_r5, elsewhere, {5, 9, 16, 40, 100, 240}},
      {item::potion_avatar, from_the_bag, {100, 200, 50, 220, 1000, 3600}},  // Then new skills and VIP points.
      {201, from_the_bag, {500, 500, 500, 700, 700, 900, 700, 700}},         // Castle skins.
      {item::first_artefact, from_the_bag, {120, 120, 150, 200, 200, 150, 100}},
      {item::first_event_item, from_the_bag, {0, 0, 0}},
      {2010, from_the_bag, {0}},
      {2020, from_the_bag, {0}},
      {2030, elsewhere, {0, 0, 0}},
  };
}

void add_items(Reference& reference) {
  for (const Shelf& shelf : shelves()) {
    ItemId id = shelf.first;
    for (const Amount rubies : shelf.rubies) {
      // Tested on the shelf and not on the id, so both items of the potion_heal_m shelf get the
      // bonus.
      const bool heals = shelf.first == item::potion_heal_m;
      // The name is looked up by id with `at`, so an id on a shelf must also be in `db_items`.
      reference.items[id] = {
          .id = id, .nameId = db_items().at(id), .target = shelf.use, .price = {rubies}, .bonus = heals ? 1.0 : 0.0};
      ++id;
    }
  }
}

/// A crown, a necklace and a ring for each gem, named like "equip_3_green".
void add_things(Reference& reference) {
  struct Set {
    std::string_view gem;
    double percent;
    Amount rubies;
    std::array<std::string_view, 3> bonuses;
  };
  // The gem's name also completes the key of the stone that pays for the piece, so it must match a
  // "stone_" key of `resource_table`.
  constexpr Set sets[] = {{"green", 5, 100, {"attackNpc", "hospitalAmount", "sizeBackPack"}},
                          {"blue", 8, 300, {"protectedArmy", "hospitalAmount", "moveArmy"}},
                          {"red", 10, 800, {"attackArmy", "protectedArmy", "sizeBackPack"}},
                          {"viol", 15, 1600, {"attackArmy", "attackNpc", "moveArmy"}}};
  // Indexed by piece, as the bonuses are; a ring names two slots.
  const std::vector<int> slots[] = {{1}, {2}, {3, 4}};
  constexpr Amount gems_per_piece = 10;

  ThingId id = 0;
  for (const Set& set : sets) {
    for (std::size_t piece = 0; piece < set.bonuses.size(); ++piece) {
      // Ids start at 1 and go gem by gem: the red necklace, second piece of the third set, is 2 *
      // 3 + 2 = 8.
      ++id;
      reference.things[id] = {.id = id,
                              .name = fmt::format("equip_{}_{}", piece + 1, set.gem),
                              .target = slots[piece],
                              .bonusStr = std::string(set.bonuses[piece]),
                              .bonus = set.percent,
                              .price = {{fmt::format("stone_{}", set.gem), gems_per_piece}, {"ruby", set.rubies}}};
    }
  }
}

/// The pieces that only the shop sells: cloaks, boots, weapons and armour, named like "equip_5_4_2".
void add_shop_things(Reference& reference) {
  struct Piece {
    int kind;
    int slot;
    std::string_view bonus;
  };
  constexpr Piece pieces[] = {
      {4, 5, "protectedArmy"}, {5, 6, "moveArmy"}, {6, 7, "attackArmy"}, {7, 8, "hospitalAmount"}};
  // Goes on after the twelve pieces of `add_things`. The size is the highest id only because those
  // ids run from 1 without a gap.
  ThingId id = static_cast<ThingId>(reference.things.size());
  for (const Piece& piece : pieces) {
    // Kinds 4 and 5 have three grades, 6 and 7 two, which makes ids 13 to 22. "equip_5_4_2" is the
    // fifth of them, 17, with a bonus of 10 for 500 rubies.
    const int grades = piece.kind < 6 ? 3 : 2;
    for (int grade = 1; grade <= grades; ++grade) {
      ++id;
      reference.things[id] = {.id = id,
                              .name = fmt::format("equip_{}_4_{}", piece.kind, grade),
                              .target = {piece.slot},
                              .bonusStr = std::string(piece.bonus),
                              .bonus = 5.0 * grade,
                              .price = {{"ruby", 250 * grade}}};
    }
  }
}

void add_gold_packs(Reference& reference) {
  // A larger pack gives more gold for a ruby, from 150 in the first to 250 in the last. The place
  // in the list makes both the id and the name.
  constexpr std::pair<Amount, Amount> rubies_and_gold[] = {{100, 15'000},   {300, 50'000},   {650, 120'000},
                                                           {1600, 330'000}, {3300, 750'000}, {8000, 2'000'000}};
  int id = 0;
  for (const auto& [rubies, gold] : rubies_and_gold) {
    ++id;
    reference.store[id] = {.id = id, .name = fmt::format("gold{}", id), .price = {rubies}, .gold = gold};
  }
}

void add_skins(Reference& reference) {
  int id = 0;
  for (const Amount rubies : {0, 0, 200, 200, 400, 400, 800, 800}) {
    ++id;
    reference.skins[id] = {.id = id, .price = rubies};
  }
}

}  // namespace

void add_goods_tables(Reference& reference) {
  add_items(reference);
  add_things(reference);
  // Must come after `add_things`, whose count it numbers from.
  add_shop_things(reference);
  add_gold_packs(reference);
  add_skins(reference);
}

}  // namespace brisolt::server
