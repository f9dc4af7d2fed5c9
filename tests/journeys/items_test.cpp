/*
 * Plays the items screen: using items, opening chests and putting things on. A test sets the
 * counts it needs, opens the screen on a tab with open_on(), picks an entry with select() and taps
 * one of its buttons, then compares the game's counts with what is shown. Counts live twice, on
 * the server and in the game's CONFIG. The items button reads the server's, so those must be
 * changed before open_on(), and a change made while the screen is open goes into CONFIG.
 */
#include <fmt/format.h>

#include "core/helpers/number_texts.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_info_purch.h"
#include "economy/svc_items.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"
#include "support/task_probe.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Key;

// Using this item brings the bonus "def_city".
constexpr ItemId shield = 12;

class ItemsScreen : public Journey {
 protected:
  svcItems& items() const { return game().SCENES.get<svcItems>(); }
  const Config& config() const { return game().CONFIG; }
  /// What the server holds, which the items button reads.
  ItemCounts& held_on_server() { return driver.server().realm().world.players.at(config().user_info.id).items.items; }

  // An ASSERT that fails in here ends only this helper, and the calling test runs on.
  void open_on(ItemTab tab) {
    player.tap_node("btn_items");
    ASSERT_TRUE(player.is_open(Scene::ITEMS));
    // The screen may open on the wanted tab already, and then no tab is tapped.
    if (items().select_tab != tab) player.tap_node("tab_" + std::string(tab_name(tab)));
    ASSERT_EQ(items().select_tab, tab);
  }
  // Selects by id through the screen itself instead of tapping a cell, so a test need not know
  // where the entry stands.
  void select(ItemTab tab, int id) {
    items().sel_item(tab, id);
    ASSERT_NE(items().get_select(), nullptr);
    ASSERT_EQ(items().get_select()->id, id);
  }

  /// Makes the game's next roll from 1 to 100 a win or a loss at that chance.
  void next_roll(bool wins, int chance) {
    // Tries seeds from 1 upwards until the first roll falls as wanted. The probe has spent that
    // roll, so the game gets a fresh generator with the same seed. Call it right before the tap,
    // as any draw in between would use up the chosen roll, and with the chance the game applies to
    // that chest. An outcome that the chance rules out would keep the loop running for ever.
    for (std::uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      if (roll_wins(probe.between(1, 100), chance) == wins) {
        game().engine.random = Random(seed);
        return;
      }
    }
  }
};

TEST_F(ItemsScreen, AUseTakesOnePieceOnceHoweverOftenUseIsTapped) {
  open_on(ItemTab::items);
  select(ItemTab::items, shield);
  const Amount held = config().items.items.of(shield);

  // Holds the answer back for two seconds, so the second tap falls while the first use is still
  // unanswered.
  player.wire.delay("users.useItem", 2000);
  player.tap_node("btn_active");
  player.tap_node("btn_active");
  player.wait(2500);

  EXPECT_EQ(std::ranges::count(player.sent(), "users.useItem", &drive::Sent::name), 1);
  EXPECT_EQ(config().items.items.of(shield), held - 1);
  EXPECT_EQ(items().entry(ItemTab::items, shield)->count_text->text(), "x" + std::to_string(held - 1));
  EXPECT_TRUE(config().bonus.contains("def_city"));
}

TEST_F(ItemsScreen, ARefusedOrUnansweredUseChangesNothing) {
  open_on(ItemTab::items);
  select(ItemTab::items, shield);
  const Amount held = config().items.items.of(shield);

  // The server's error 3 is told with the text numbered 2.
  player.wire.reply("users.useItem", R"({"success":0,"error":3})");
  player.tap_node("btn_active");
  EXPECT_TRUE(player.shows_key("gui.use_item_error_1.2"));
  player.tap_node("canceled");

  // This time the call gets no answer at all, which is told as a lost connection.
  player.wire.drop("users.useItem");
  player.tap_node("btn_active");
  EXPECT_TRUE(player.shows_key("error_server.connect"));
  EXPECT_EQ(config().items.items.of(shield), held);
  // A failed use has to give the order back, or the button would stay dead after the first
  // failure.
  EXPECT_TRUE(items().order_act.free());
}

TEST_F(ItemsScreen, TheLastPieceGivesItsCellToTheLastEntry) {
  // Replaces all that the server holds, so the shield has a single piece and 55 is the last entry.
  held_on_server() = {{1, 2}, {shield, 1}, {51, 1}, {55, 3}};
  open_on(ItemTab::items);
  select(ItemTab::items, shield);
  // Copied before the tap, because the entry it is read from goes with the last piece.
  const int emptied = items().get_select()->nm;
  player.tap_node("btn_active");

  // The selection passes to the entry that moved: 55 leaves the end of the list for the shield's
  // cell and is selected there.
  const auto* moved = items().get_select();
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->id, 55);
  EXPECT_EQ(moved->nm, emptied);
  EXPECT_EQ(items().entry(ItemTab::items, shield), nullptr);
}

TEST_F(ItemsScreen, AWonQuickOpeningShowsTheLootAndTakesTheChest) {
  // The counts before the opening, so the checks hold whatever the player starts with.
  const Amount chests = config().items.items.of(70);
  const Amount potions = config().items.items.of(1);
  const Amount gold = config().res.of("gold");
  open_on(ItemTab::items);
  select(ItemTab::items, 70);

  next_roll(true, 75);
  player.tap_node("btn_quick_open");
  EXPECT_THAT(player.sent(), Contains(testing::Field(&drive::Sent::name, "users.open_chest")));
  EXPECT_TRUE(player.is_open(Scene::INVENTORY));
  EXPECT_TRUE(player.shows_picture("items/elixir_def_l.png"));
  EXPECT_EQ(config().items.items.of(70), chests - 1);
  EXPECT_EQ(config().items.items.of(1), potions + 1);
  EXPECT_EQ(config().res.of("gold"), gold + 500);
  EXPECT_EQ(items().get_select()->id, 70) << "the chest stays selected";
  EXPECT_TRUE(counted_by_a_task_naming(game().LOG.events, 70));

  player.tap_node("loot_cell_5");
  player.wait(1600);
  EXPECT_FALSE(player.is_open(Scene::INVENTORY));
  EXPECT_TRUE(player.is_open(Scene::ITEMS));
  EXPECT_THAT(game().LOG.events, Contains(testing::Field(&TaskEvent::target, "chest_break")));

  // Rubies in the loot show on the screen's own counter too, and an id listed twice counts twice.
  const Amount rubies = config().res.of("ruby") + 7;
  Resources after = config().res;
  after["ruby"] = rubies;
  player.wire.reply(
      "users.open_chest",
      fmt::format(R"({{"success":1,"items":[1,1],"resources":{{"ruby":{},"gold":{}}}}})", rubies, after.of("gold")));
  // The first opening has drawn from the generator, so the roll has to be fixed again.
  next_roll(true, 75);
  player.tap_node("btn_quick_open");
  EXPECT_EQ(config().items.items.of(1), potions + 3);
  const auto counter = game().SCENES.control(Scene::ITEMS, "count_ruby").as<Text>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->text(), ci_norm(rubies));
}

TEST_F(ItemsScreen, ALostQuickOpeningTakesTheChestAndShowsNoLoot) {
  const Amount chests = config().items.items.of(72);
  open_on(ItemTab::items);
  select(ItemTab::items, 72);

  // The chest is spent on a lost roll as well; only the loot is withheld.
  next_roll(false, 35);
  player.tap_node("btn_quick_open");
  EXPECT_TRUE(player.shows_key("chest_break.locked"));
  EXPECT_FALSE(player.is_open(Scene::INVENTORY));
  EXPECT_EQ(config().items.items.of(72), chests - 1);

  // A refusal, unlike a lost roll, costs nothing, so the count stays where the loss left it.
  player.wire.reply("users.open_chest", R"({"success":0})");
  player.tap_node("btn_quick_open");
  EXPECT_TRUE(player.shows_key("error_server.error_chest_break"));
  EXPECT_EQ(config().items.items.of(72), chests - 1);
}

TEST_F(ItemsScreen, ARingAsksForItsSlotAndACrownGoesOnAtOnce) {
  open_on(ItemTab::things);
  select(ItemTab::things, 3);
  player.tap_node("btn_clothe");
  EXPECT_TRUE(player.shows_key("gui.slots_info.1"));
  // Thing 3 goes on only after a slot is chosen, here slot 4. Thing 2 below lands in slot 2
  // without a question.
  player.tap_node("a_slot");
  EXPECT_EQ(config().things.slots.of(4), 3);
  EXPECT_TRUE(player.shows_key("gui.equip_comp.2"));
  player.tap_node("no");

  select(ItemTab::things, 2);
  player.tap_node("btn_clothe");
  EXPECT_EQ(config().things.slots.of(2), 2);
}

TEST_F(ItemsScreen, ATreeToyIsReportedHungOnlyWhenItWas) {
  constexpr ThingId toy = 2001;
  // The toy is known to the reference and listed among the things, so it can be selected, yet the
  // item of the same id is missing. Hanging it depends on that item.
  game().REFERENCE.things[toy] = {.id = toy, .name = "ny_toys"};
  game().CONFIG.things.list[toy] = 1;
  held_on_server().erase(toy);
  open_on(ItemTab::things);
  select(ItemTab::things, toy);
  player.tap_node("btn_clothe");
  EXPECT_FALSE(player.shows_key("gui.equip_comp.2")) << "the player holds no toy to hang";

  // Written straight into the game's state, since the screen is already open.
  game().CONFIG.items.items[toy] = 1;
  player.tap_node("btn_clothe");
  EXPECT_TRUE(player.shows_key("gui.equip_comp.2"));
}

TEST_F(ItemsScreen, AGiftShowsTheThingsThatItGave) {
  held_on_server()[80] = 1;
  open_on(ItemTab::items);
  select(ItemTab::items, 80);
  const Amount crowns = config().things.list.of(1);
  const Amount necklaces = config().things.list.of(2);
  player.tap_node("btn_active");

  EXPECT_TRUE(game().infoPurch.showed());
  // Only the sum over things 1 to 3 is compared, so it does not matter how the gift spreads its
  // pieces among them.
  EXPECT_EQ(config().things.list.of(1) + config().things.list.of(2) + config().things.list.of(3),
            crowns + necklaces + 2 + 1);
  EXPECT_EQ(items().entry(ItemTab::items, 80), nullptr);
  player.tap_node("info_purch_ok");
  EXPECT_FALSE(game().infoPurch.showed());
}

TEST_F(ItemsScreen, AnArtefactCountsDownAtOnce) {
  held_on_server()[1006] = 1;
  open_on(ItemTab::artefacts);
  select(ItemTab::artefacts, 1006);
  player.tap_node("btn_active");

  // No wait comes before these checks, so the clock must be drawn with its remaining time at once
  // and not on a later tick.
  EXPECT_THAT(config().items.artifact, Contains(Key(1006)));
  EXPECT_FALSE(items().GUI.btn_active->visible());
  EXPECT_TRUE(items().list[ItemTab::artefacts].time[1006].text->visible());
  EXPECT_NE(items().list[ItemTab::artefacts].time[1006].text->text(), "00:00");
}

TEST_F(ItemsScreen, OnlyTheSaluteNamesThePlayerAndLeavesForTheMap) {
  open_on(ItemTab::items);
  select(ItemTab::items, 60);
  player.tap_node("btn_active");
  // Kept in a variable because the iterator found below points into it, and a second player.sent()
  // would no longer hold the use.
  const auto sent = player.sent();
  const auto use = std::ranges::find(sent, "users.useItem", &drive::Sent::name);
  ASSERT_NE(use, sent.end());
  EXPECT_EQ(use->field("target"), std::to_string(config().user_info.id));
  EXPECT_FALSE(player.is_open(Scene::ITEMS));
  EXPECT_FALSE(player.is_open(Scene::TOWN));

  // Another item whose target happens to be the player's id stays where it is.
  game().REFERENCE.items.at(shield).target = static_cast<int>(config().user_info.id);
  open_on(ItemTab::items);
  select(ItemTab::items, shield);
  const Amount shields = config().items.items.of(shield);
  player.tap_node("btn_active");
  // Gives a mistaken departure for the map time to happen before the screen is checked.
  player.wait(300);
  EXPECT_EQ(config().items.items.of(shield), shields - 1);
  EXPECT_TRUE(player.is_open(Scene::ITEMS));
}

}  // namespace
}  // namespace brisolt
