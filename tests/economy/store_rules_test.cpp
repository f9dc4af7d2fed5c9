/*
 * Checks what the store offers and what may be bought. The tabs are drawn from one reference
 * filled with goods that belong and goods that do not, so an expected list shows both the filter
 * and the order. Gold packs, their labels and the buying rule follow in the second test.
 */
#include <gmock/gmock.h>

#include "economy/rules/store_rules.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(Store, TheTabsListOnlyTheirGoodsInTheirOrder) {
  Reference reference;
  // The chest has a price and still stays out of the items tab. The other two come by id, not in
  // the order they are set here.
  reference.items[70] = {.id = 70, .nameId = "chest_1", .price = {30}};
  reference.items[12] = {.id = 12, .nameId = "elixir_def_l", .price = {400}};
  reference.items[10] = {.id = 10, .nameId = "elixir_def_s", .price = {60}};
  reference.items[1003] = {.id = 1003, .nameId = "artefact_attack", .price = {200}};
  reference.items[1000] = {.id = 1000, .nameId = "artefact_rss"};
  reference.things[5] = {.id = 5, .name = "equip_4_4_1", .price = {{"ruby", 250}}};
  reference.things[232] = {.id = 232, .name = "equip_4_4_2", .price = {{"ruby", 250}}};
  reference.things[7] = {.id = 7, .name = "equip_5_4_1"};
  reference.things[8] = {.id = 8, .name = "equip_1_green", .price = {{"ruby", 100}}};

  EXPECT_THAT(store_entries(reference, StoreKind::items),
              ElementsAre(Field(&StoreEntry::id, 10), Field(&StoreEntry::id, 12)));
  // Things 232 and 8 have a ruby price as well, so a price alone does not bring a thing into the
  // tab.
  EXPECT_THAT(store_entries(reference, StoreKind::things), ElementsAre(Field(&StoreEntry::id, 5)));
  const auto artefacts = store_entries(reference, StoreKind::artefacts);
  ASSERT_THAT(artefacts, ElementsAre(Field(&StoreEntry::id, 1000), Field(&StoreEntry::id, 1003)));
  EXPECT_FALSE(artefacts[0].cost) << "a record without a price is shown but not sold";
  // Without a cost nothing can be bought, whatever the player holds.
  EXPECT_FALSE(can_buy(artefacts[0], 10'000));
}

TEST(Store, GoldPacksGoByTheirGoldAndAreLabelledByTheirAmount) {
  Reference reference;
  reference.store[1] = {.id = 1, .name = "gold_big", .price = {400}, .gold = 50'000};
  reference.store[2] = {.id = 2, .name = "gold_small", .price = {10}, .gold = 1000};
  reference.store[3] = {.id = 3, .name = "pack", .price = {1}, .gold = 5};
  // The 1000 pack precedes the 50'000 one, against their ids. Record 3 holds gold too but is not
  // listed as a gold pack.
  EXPECT_THAT(gold_packs(reference), ElementsAre(Field(&GoldPack::id, 2), Field(&GoldPack::id, 1)));
  // An amount without a label of its own, such as 1000 or 0, falls back to the largest label.
  for (const auto& [gold, label] : {std::pair{15'000, "15 000"},
                                    {50'000, "50 000"},
                                    {120'000, "120 000"},
                                    {330'000, "330 000"},
                                    {750'000, "750 000"},
                                    {2'000'000, "2 000 000"},
                                    {1000, "2 000 000"},
                                    {0, "2 000 000"}}) {
    EXPECT_EQ(gold_pack_label(gold), label) << gold;
  }

  EXPECT_TRUE(can_buy({.id = 12, .cost = 400}, 400));
  EXPECT_FALSE(can_buy({.id = 12, .cost = 400}, 399));
  // 400 would cover the cost of 5, so it is the id that bars this purchase.
  EXPECT_FALSE(can_buy({.id = 81, .cost = 5}, 400));
}

}  // namespace
}  // namespace brisolt
