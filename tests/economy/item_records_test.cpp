/*
 * Checks how item records sent as JSON are read into the player's state, and how that state is
 * shown in tabs and offered for use. The readers accept several shapes of the same data and report
 * failure by their result. The Tabs fixture keeps the inputs of a tab as fields, so a test sets
 * those it needs and asks for the contents.
 */
#include <gmock/gmock.h>

#include "economy/rules/item_records.h"
#include "economy/rules/item_tabs.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

Json parsed(std::string_view text) { return Json::parse(text); }

TEST(ItemRecords, OneReaderTakesTheThreeFormsOfItems) {
  Items held;
  // The steps below share this state, so each expectation builds on the reads before it.
  held.items = {{1, 4}, {70, 2}};
  held.artifact = {{1003, 99'000}};

  // A map replaces the held items as a whole: 70 is gone afterwards, not kept at 2.
  ASSERT_TRUE(take_items(held, parsed(R"({"1":2,"12":1})")));
  EXPECT_THAT(held.items, ElementsAre(Pair(1, 2), Pair(12, 1)));
  EXPECT_THAT(held.artifact, ElementsAre(Pair(1003, 99'000))) << "a bare map leaves the artefacts running";

  // A list adds to what is held: item 1 goes from 2 to 3, and item 12 from 1 to 3 by its two
  // entries.
  ASSERT_TRUE(take_items(held, parsed("[12, 1, 12]")));
  EXPECT_THAT(held.items, ElementsAre(Pair(1, 3), Pair(12, 3))) << "an id listed twice counts twice";

  ASSERT_TRUE(take_items(held, parsed(R"({"items":{"70":1},"artifact":{"1000":5000}})")));
  EXPECT_THAT(held.items, ElementsAre(Pair(70, 1)));
  EXPECT_THAT(held.artifact, ElementsAre(Pair(1000, 5000)));

  EXPECT_FALSE(take_items(held, parsed(R"("nonsense")")));
  // Null is refused just as a plain string is, and the caller learns of it through the result
  // alone.
  EXPECT_FALSE(take_items(held, Json()));
  EXPECT_THAT(held.items, ElementsAre(Pair(70, 1))) << "what cannot be read changes nothing";
}

TEST(ItemRecords, ThingsMayComeNestedOnceMoreAndOnlyGrowthCountsAsGained) {
  // Slot 3 holds the text "0", which reads as empty like a slot that is absent.
  const auto flat = read_things(parsed(R"({"list":{"1":1,"3":2},"slots":{"1":1,"3":"0"}})"));
  const auto nested = read_things(parsed(R"({"things":{"list":{"1":2,"3":2,"5":1},"slots":{"1":1}}})"));
  ASSERT_TRUE(flat && nested);
  EXPECT_THAT(nested->list, ElementsAre(Pair(1, 2), Pair(3, 2), Pair(5, 1)));
  // Thing 1 grew from 1 to 2 and thing 5 is new; thing 3 stayed at 2 and is left out.
  EXPECT_THAT(things_gained(*flat, *nested), ElementsAre(Pair(1, 1), Pair(5, 1)));

  EXPECT_EQ(worn_in(*flat, 1), 1);
  for (const int slot : {2, 3, 4}) EXPECT_FALSE(worn_in(*flat, slot)) << slot;
  EXPECT_FALSE(read_things(parsed("7")));
}

TEST(ItemRecords, PicturesFollowTheKindOfItem) {
  EXPECT_EQ(item_picture(12), "items/elixir_def_l.png");
  EXPECT_EQ(item_picture(1003), "artefacts/artefact_attack.png");
  EXPECT_EQ(item_picture(2004), "items/ny_top.png");
  EXPECT_EQ(item_picture(-3), "items/stone_green.png");
  // An id without a picture gives an empty path, not an error.
  EXPECT_EQ(item_picture(777), "");
  EXPECT_EQ(bonus_kind("hospitalAmount2"), "hospitalAmount");
}

TEST(ItemRecords, OnlyResourcesThatRoseAreLoot) {
  const Resources before{{"gold", 100}, {"wood", 50}, {"food", 10}};
  const Resources after{{"gold", 600}, {"wood", 50}, {"food", 5}, {"ruby", 9}};
  // Ruby stands at 9 afterwards but is missing from `before`, and is left out. In this comparison
  // a resource needs an earlier amount to count as risen.
  EXPECT_THAT(risen(before, after), ElementsAre(Pair("gold", 500)));
}

class Tabs : public testing::Test {
 protected:
  // The inputs are gathered anew at each call, so a test may change a field between two calls.
  TabContents contents(ItemTab tab) const {
    return tab_contents(tab, {items, things, res, tree, tree_counts}, reference);
  }

  Items items;
  Things things;
  Resources res;
  std::vector<ItemId> tree;
  bool tree_counts = false;
  Reference reference;
};

TEST_F(Tabs, TheItemsTabListsTheGemsFirstAndLeavesOutWhatHasNoKey) {
  // Items 2001 and 1000 belong to other tabs and are passed over in silence; 777 has no key and is
  // reported in `skipped`. The gems come from `res` under negative ids.
  items.items = {{12, 1}, {1, 3}, {777, 2}, {2001, 1}, {1000, 1}};
  res = {{"stone_red", 2}, {"stone_viol", 1}, {"stone_blue", 0}};
  reference.items[12] = {.id = 12, .target = 10};
  const auto tab = contents(ItemTab::items);
  EXPECT_THAT(tab.entries, ElementsAre(Field(&TabEntry::id, -4), Field(&TabEntry::id, -1), Field(&TabEntry::id, 1),
                                       Field(&TabEntry::id, 12)));
  EXPECT_EQ(tab.entries.back().target, 10);
  EXPECT_THAT(tab.skipped, ElementsAre(Field(&TabEntry::id, 777)));
}

TEST_F(Tabs, ArtefactsAreAlwaysSevenAndEventsLoseWhatHangsOnTheTree) {
  items.items = {{1002, 3}, {2001, 2}, {2002, 1}, {2030, 1}};
  // One artefact is held, yet all seven are listed; entry 2 is 1002, counted from 1000.
  EXPECT_EQ(contents(ItemTab::artefacts).entries.size(), 7u);
  EXPECT_EQ(contents(ItemTab::artefacts).entries[2].count, 3);

  // The tree takes one 2001 of two and the single 2002, so the latter vanishes from the tab. The 0
  // takes nothing away.
  tree = {2001, 2002, 0};
  tree_counts = true;
  EXPECT_THAT(contents(ItemTab::events).entries,
              UnorderedElementsAre(Field(&TabEntry::id, 2001), Field(&TabEntry::id, 2030)));
  // Both entries have a count of 1, so this holds whichever comes first.
  EXPECT_EQ(contents(ItemTab::events).entries[0].count, 1);
  EXPECT_THAT(contents(ItemTab::things).entries, IsEmpty());
}

TEST(ItemUse, TheBagOffersUseByTargetAndNeverForTheMapOnlyItems) {
  struct Case {
    ItemId id;
    int target;
    bool usable;
  };
  // The first entry names its type so that the bare braces after it can become a Case too. Ids 40,
  // 41, 111 and 116 have the same target 10 as 12 and 101 but are refused, so the target alone
  // does not decide.
  for (const Case& c : {Case{50, 30, true},
                        {30, 30, false},
                        {12, 10, true},
                        {70, 0, false},
                        {1, 1, false},
                        {40, 10, false},
                        {41, 10, false},
                        {111, 10, false},
                        {116, 10, false},
                        {101, 10, true}}) {
    EXPECT_EQ(usable_from_bag(c.id, c.target), c.usable) << c.id << " " << c.target;
  }
  EXPECT_EQ(quick_open_chance(70), 75);
  EXPECT_EQ(quick_open_chance(72), 35);
  EXPECT_FALSE(quick_open_chance(12));
  EXPECT_EQ(use_event_target(21), "vip");
  EXPECT_EQ(use_event_target(50), "elixir_run");
  EXPECT_EQ(artefact_sound(1006), "artefact/horse.mp3");
  EXPECT_EQ(artefact_sound(12), "");
}

}  // namespace
}  // namespace brisolt
