/*
 * Registers the pictures of goods: the bag and its tabs, the chest-breaking game, the forge, the
 * market, the store and the windows for goods received. Many scenes follow one order: fetch the
 * service, set its tab or selection, show it, then tap nodes by name to reach the wanted state.
 * The choice comes before the showing so that the screen opens on it. Scenes that stop at a
 * question leave it unanswered, while those that go on to tap "yes" carry changes_state.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "drive/gallery.h"
#include "economy/svc_chest_break.h"
#include "economy/svc_craft.h"
#include "economy/svc_info_purch.h"
#include "economy/svc_inventory.h"
#include "economy/svc_items.h"
#include "economy/svc_market.h"
#include "economy/svc_store.h"
#include "engine/scene/group.h"
#include "panels/svc_down_panel.h"

namespace brisolt::drive {
namespace {

void open_on(Game& game, ItemTab tab) {
  game.SCENES.get<svcItems>().select_tab = tab;
  game.SCENES.show<svcItems>();
}

void add_items_screen(Gallery& gallery) {
  gallery.scene("items_bag", [](Client& player, Game& game) {
    open_on(game, ItemTab::items);
    player.wait(300);
  });
  gallery.scene("items_chest_selected", [](Client& player, Game& game) {
    open_on(game, ItemTab::items);
    // Selected once its tab is open. The same 70 opens the board in chest_game.
    game.SCENES.get<svcItems>().sel_item(ItemTab::items, 70);
    player.wait(300);
  });
  gallery.scene("items_things", [](Client&, Game& game) { open_on(game, ItemTab::things); });
  gallery.scene("items_artefacts", {.changes_state = true}, [](Client& player, Game& game) {
    // The values are moments in milliseconds while now() counts seconds, so the sum is made in
    // seconds and multiplied last: 3 * 3600 + 125 is three hours, two minutes and five seconds
    // from now, and the next one is two days.
    game.CONFIG.items.artifact[1001] = (game.now() + 3 * 3600 + 125) * 1000;
    game.CONFIG.items.artifact[1004] = (game.now() + 2 * 86'400) * 1000;
    open_on(game, ItemTab::artefacts);
    player.wait(600);
  });
  gallery.scene("items_events", {.changes_state = true}, [](Client&, Game& game) {
    game.CONFIG.items.items[2001] = 3;
    game.CONFIG.items.items[2004] = 1;
    game.CONFIG.items.items[2030] = 12;
    open_on(game, ItemTab::events);
  });
  gallery.scene("items_empty", {.changes_state = true}, [](Client&, Game& game) {
    game.CONFIG.items.items.clear();
    // The gems are kept among the resources, so clearing the items leaves them; they are set to
    // zero here for the bag to be empty. The other resources stay as they are.
    for (const char* gem : {"stone_red", "stone_blue", "stone_green", "stone_viol"}) game.CONFIG.res[gem] = 0;
    open_on(game, ItemTab::items);
  });
  gallery.scene("items_ring_slots", [](Client& player, Game& game) {
    open_on(game, ItemTab::things);
    game.SCENES.get<svcItems>().sel_item(ItemTab::things, 3);
    player.tap_node("btn_clothe");
  });
  gallery.scene("items_loot", [](Client& player, Game& game) {
    open_on(game, ItemTab::items);
    // The loot is drawn into a group inside the items screen's own group, which is why that screen
    // has to be open first. The goods are made up for the window, and nothing is added to the
    // configuration here.
    const auto group =
        game.SCENES.get<svcItems>().GR->add_group({.x = game.metrics.centerX, .y = game.metrics.centerY});
    game.SCENES.show(&svcInventory::create,
                     {.gr = group, .item = {{1, 1}, {12, 1}, {1003, 1}}, .res = {{"gold", 500}, {"ruby", 20}}});
    player.wait(300);
  });
}

/// Leads the pick in along the board's first row of free pins.
void first_moves(Client& player, Game& game, int moves) {
  // The board is asked of the chest game, so a scene has to show that game before it calls this.
  const LockBoard& board = game.SCENES.get<svcChestBreak>().board();
  int row = 5;
  // Looks one row ahead: column 3 is taken unless its pin in row 4 is a dead end, and then column
  // 2.
  int column = board.dead_end(4, 3) ? 2 : 3;
  for (int move = 0; move < moves && row >= 1; ++move) {
    player.tap_node("pin_" + std::to_string(row) + "_" + std::to_string(column));
    player.wait(200);
    // Goes on just when the next pin in the column is no dead end; otherwise the row stays. With
    // three moves and a free column 3 the taps are pin_5_3, pin_4_3 and pin_3_3.
    if (row > 1 && !board.dead_end(row - 1, column)) --row;
  }
}

void add_chest_game(Gallery& gallery) {
  gallery.scene("chest_game", [](Client& player, Game& game) {
    game.SCENES.show(&svcChestBreak::create, 70);
    player.wait(1200);
  });
  gallery.scene("chest_game_under_way", [](Client& player, Game& game) {
    game.SCENES.show(&svcChestBreak::create, 72);
    player.wait(2400);
    first_moves(player, game, 3);
  });
  gallery.scene("chest_game_leave", [](Client& player, Game& game) {
    game.SCENES.show(&svcChestBreak::create, 71);
    player.wait(2400);
    // One pin is tapped first, so that the back button is pressed in a game already begun.
    first_moves(player, game, 1);
    player.tap_node("back");
  });
}

void add_forge(Gallery& gallery) {
  gallery.scene("forge", [](Client& player, Game& game) {
    game.SCENES.get<svcCraft>().select = 1;
    game.SCENES.show<svcCraft>();
    player.tap_node("forge_3");
  });
  gallery.scene("forge_too_dear", [](Client& player, Game& game) {
    game.SCENES.get<svcCraft>().select = 4;
    game.SCENES.show<svcCraft>();
    player.tap_node("forge_12");
  });
  // Stops at the question that btn_c raises. The forge_hammer scene raises it the same way and
  // answers it, so that one carries changes_state and this one does not.
  gallery.scene("forge_question", [](Client& player, Game& game) {
    game.SCENES.get<svcCraft>().select = 2;
    game.SCENES.show<svcCraft>();
    player.tap_node("forge_4");
    player.tap_node("btn_c");
  });
  gallery.scene("forge_hammer", {.changes_state = true}, [](Client& player, Game& game) {
    game.SCENES.get<svcCraft>().select = 1;
    game.SCENES.show<svcCraft>();
    player.tap_node("forge_1");
    player.tap_node("btn_c");
    player.tap_node("yes");
    player.wait(800);
  });
  gallery.scene("forge_broken_up", {.changes_state = true}, [](Client& player, Game& game) {
    game.SCENES.get<svcCraft>().select = 1;
    game.SCENES.show<svcCraft>();
    player.tap_node("forge_1");
    player.tap_node("btn_r");
    player.tap_node("yes");
  });
}

void add_market(Gallery& gallery) {
  gallery.scene("market_sell", [](Client& player, Game& game) {
    game.SCENES.get<svcMarket>().select_tab = svcMarket::Tab::sell;
    game.SCENES.get<svcMarket>().start_service();
    player.wait(300);
  });
  gallery.scene("market_buy", [](Client& player, Game& game) {
    game.SCENES.get<svcMarket>().select_tab = svcMarket::Tab::buy;
    game.SCENES.get<svcMarket>().start_service();
    player.wait(300);
  });
  gallery.scene("market_sell_amount", [](Client& player, Game& game) {
    game.SCENES.get<svcMarket>().select_tab = svcMarket::Tab::sell;
    game.SCENES.get<svcMarket>().start_service();
    player.tap_node("row_wood");
    player.tap_node("plus_2");
    player.tap_node("plus_2");
  });
  gallery.scene("market_buy_amount", [](Client& player, Game& game) {
    game.SCENES.get<svcMarket>().start_service("food");
    player.tap_node("plus_3");
  });
  gallery.scene("market_caravan", {.changes_state = true}, [](Client& player, Game& game) {
    game.SCENES.get<svcMarket>().start_service("food");
    player.tap_node("plus_2");
    player.tap_node("market_confirm");
    player.wait(2000);
  });
}

void add_store(Gallery& gallery) {
  for (const auto& [name, tab] : {std::pair{"store_gold", svcStore::Tab::gold},
                                  {"store_items", svcStore::Tab::items},
                                  {"store_things", svcStore::Tab::things},
                                  {"store_artefacts", svcStore::Tab::artefacts}}) {
    // The tab is copied into the function, because the list the loop runs over is gone once the
    // loop ends and the scene may run later.
    gallery.scene(name, [tab = tab](Client& player, Game& game) {
      game.SCENES.get<svcStore>().active_tab = tab;
      game.SCENES.show<svcStore>();
      player.wait(300);
    });
  }
  gallery.scene("store_gold_question", [](Client& player, Game& game) {
    game.SCENES.get<svcStore>().active_tab = svcStore::Tab::gold;
    game.SCENES.show<svcStore>();
    player.tap_node("pack_3");
  });
  gallery.scene("store_gold_bought", {.changes_state = true}, [](Client& player, Game& game) {
    game.SCENES.get<svcStore>().active_tab = svcStore::Tab::gold;
    game.SCENES.show<svcStore>();
    player.tap_node("pack_2");
    player.tap_node("yes");
    player.wait(100);
  });
  // The task's pulsing ring around the gold tab reaches over the tabs beside it.
  gallery.scene("store_ruby_to_gold", {.changes_state = true, .overlaps = {"task_ring"}},
                [](Client& player, Game& game) {
                  // The task is set before the store is shown. The store opens on the items tab,
                  // so the ring lies on a tab other than the active one.
                  game.SCENES.get<svcDownPanel>().active_task.id = "ruby_to_gold";
                  game.SCENES.get<svcStore>().active_tab = svcStore::Tab::items;
                  game.SCENES.show<svcStore>();
                  player.wait(800);
                });
}

void add_goods_received(Gallery& gallery) {
  gallery.scene("goods_received_things", [](Client&, Game& game) {
    game.infoPurch.buyThings({.capt = game.TEXTS("craft.received"), .things = {{1, 1}, {6, 2}, {11, 1}}});
  });
  gallery.scene("goods_received_resources", [](Client&, Game& game) {
    // A copy, so the configuration keeps its amounts. The window is given new totals, not
    // differences: 100 gold before would be passed as 5100. Food goes down by 40, so one loss is
    // passed among the gains.
    Resources more = game.CONFIG.res;
    more["gold"] += 5000;
    more["wood"] += 1200;
    more["stone_red"] += 3;
    more["food"] -= 40;
    game.infoPurch.buyNewYearRes({.capt = game.TEXTS("craft.received"), .resources = more});
  });
}

}  // namespace

void gallery_items(Gallery& gallery) {
  add_items_screen(gallery);
  add_chest_game(gallery);
  add_forge(gallery);
  add_market(gallery);
  add_store(gallery);
  add_goods_received(gallery);
}

}  // namespace brisolt::drive
