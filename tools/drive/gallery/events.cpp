/*
 * Registers the pictures of the events: the event list and its tournaments, the tavern with its
 * poker, the New Year tree, the spring offer, the drop and Halloween. A scene is a name, an
 * optional setup and a function that drives the client until the wanted picture is on screen,
 * mostly by showing a screen through game.SCENES, tapping nodes by name and waiting. Small open
 * helpers hold the way to a screen, and the scenes that go deeper start with them. What a scene
 * writes to the configuration or the clock is set before its screen is opened, so the screen is
 * built from it.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/server_clock.h"
#include "core/state/config.h"
#include "drive/gallery.h"
#include "events/rules/halloween.h"
#include "events/svc_event_drop.h"
#include "events/svc_event_halloween.h"
#include "events/svc_game_event_info.h"
#include "events/svc_game_events.h"
#include "events/svc_new_year_tree.h"
#include "events/svc_poker.h"
#include "events/svc_spring_info.h"
#include "events/svc_tavern.h"
#include "town/lib_town.h"

namespace brisolt::drive {
namespace {

// The list is entered through the town's event building. The scene is awaited first, so the fixed
// wait after it counts from the arrival and a caller may tap a row at once.
void open_list(Client& player, Game& game) {
  game.libTOWN.event_build();
  player.wait_for(Scene::GAME_EVENTS);
  player.wait(300);
}

// The name is completed to the node of a row: "tour_builder" taps event_tour_builder. That row has
// to be on screen, which is why the list is opened first.
void open_tournament(Client& player, Game& game, const std::string& name) {
  open_list(player, game);
  player.tap_node("event_" + name);
  player.wait_for(Scene::GAME_EVENT_INFO);
  player.wait(300);
}

void add_event_list(Gallery& gallery) {
  gallery.scene("events_list", open_list);
  gallery.scene("event_points", [](Client& player, Game& game) { open_tournament(player, game, "tour_builder"); });
  gallery.scene("event_prizes", [](Client& player, Game& game) {
    open_tournament(player, game, "tour_builder");
    player.tap_node("tab_rank");
  });
  gallery.scene("event_alliance_future",
                [](Client& player, Game& game) { open_tournament(player, game, "tour_hunter"); });
  gallery.scene("event_winners", [](Client& player, Game& game) {
    open_tournament(player, game, "tour_merchant");
    player.tap_node("tab_rank");
  });
}

void open_poker(Client& player, Game& game) {
  game.SCENES.show<svcTavern>();
  player.tap_node("game_1");
  player.wait_for(Scene::GAME_POKER);
  player.wait(400);
}

/// Throws the first round and waits for the choice of dice.
void first_round(Client& player, Game& game) {
  open_poker(player, game);
  player.tap_node("poker_start");
  // Callers tap a die or the skip button straight afterwards, so this wait has to outlast the
  // whole throw; cut short, the taps would come before there is anything to choose.
  player.wait(8600);
}

void add_tavern(Gallery& gallery) {
  gallery.scene("tavern", [](Client& player, Game& game) {
    game.SCENES.show<svcTavern>();
    player.wait(300);
  });
  gallery.scene("poker", open_poker);
  gallery.scene("poker_thrown", {.changes_state = true}, [](Client& player, Game& game) {
    first_round(player, game);
    player.tap_node("die_2");
    player.tap_node("die_4");
  });
  // The result's toast stands on the board's middle and the amount just under it, against the toast's lower edge.
  gallery.scene("poker_result", {.changes_state = true, .overlaps = {"poker_amount>toast"}},
                [](Client& player, Game& game) {
                  first_round(player, game);
                  player.tap_node("poker_skip");
                  player.wait(4300);
                });
  gallery.scene("poker_bet", [](Client& player, Game& game) {
    open_poker(player, game);
    player.tap_node("poker_bet");
    player.wait(600);
  });
  gallery.scene("poker_rules", [](Client& player, Game& game) {
    open_poker(player, game);
    player.tap_node("poker_rules");
    player.wait(600);
  });
}

void open_tree(Client& player, Game& game) {
  game.SCENES.show<svcNewYearTree>();
  player.wait(600);
}

// Slots count from one and the loop includes the last: 3 fills slots 1, 2 and 3, and 0 fills none.
// Each slot gets an item of its own kind. This works on the service without showing it, so the
// scenes call it before open_tree.
void decorate(Game& game, int slots) {
  auto& tree = game.SCENES.get<svcNewYearTree>();
  for (int slot = 1; slot <= slots; ++slot) {
    tree.attach_item(new_year::item_of(new_year::kind_of_slot(slot)), slot);
  }
}

void add_new_year(Gallery& gallery) {
  gallery.scene("new_year_tree", {.changes_state = true}, [](Client& player, Game& game) {
    decorate(game, 3);
    open_tree(player, game);
  });
  gallery.scene("new_year_complete", {.changes_state = true}, [](Client& player, Game& game) {
    decorate(game, new_year::slot_count);
    open_tree(player, game);
    player.tap_node("slot_5");
    player.wait(1600);
  });
  gallery.scene("new_year_choice", {.changes_state = true}, [](Client& player, Game& game) {
    decorate(game, 0);
    // The call above attached nothing, so the tree's slots come from generate_slots, put in place
    // before the screen opens.
    game.CONFIG.new_year_tree.slots = new_year::generate_slots();
    open_tree(player, game);
    player.tap_node("slot_4");
    player.wait(400);
  });
  gallery.scene("new_year_rules", [](Client& player, Game& game) {
    game.SCENES.show<svcNewYearTreeInfo>();
    player.wait(300);
  });
}

void add_spring(Gallery& gallery) {
  gallery.scene("spring", [](Client& player, Game& game) {
    game.SCENES.show<svcSpringInfo>();
    player.wait(300);
  });
  gallery.scene("spring_few", {.changes_state = true}, [](Client& player, Game& game) {
    // Overwrites the count, whatever the player had, before the screen is built.
    game.CONFIG.items.items[svcSpringInfo::flower] = 49;
    game.SCENES.show<svcSpringInfo>();
    player.wait(300);
  });
  gallery.scene("spring_goods", {.changes_state = true}, [](Client& player, Game& game) {
    game.SCENES.show<svcSpringInfo>();
    player.tap_node("spring_claim");
    player.wait(900);
  });
}

/// On the vessels, which the screen may not remember.
void open_drop(Client& player, Game& game) {
  game.SCENES.show<svcEventDrop>();
  player.tap_node("drop_tab_event");
  player.wait(400);
}

void add_drop(Gallery& gallery) {
  gallery.scene("drop", open_drop);
  gallery.scene("drop_about", [](Client& player, Game& game) {
    open_drop(player, game);
    player.tap_node("drop_tab_desc");
    player.wait(300);
  });
  // The first column stands one pour below its first gift, which opens and flies up.
  gallery.scene("drop_gift", {.changes_state = true}, [](Client& player, Game& game) {
    open_drop(player, game);
    player.tap_node("drop_pour_1");
    player.wait(1400);
  });
}

void open_halloween(Client& player, Game& game) {
  game.SCENES.show<svcEventHalloween>();
  player.wait(1600);
}

void add_halloween(Gallery& gallery) {
  gallery.scene("halloween", open_halloween);
  // Each ingredient thrown in flies from its count up over the cauldron and into it, over whatever lies on its way.
  gallery.scene("halloween_brewing", {.changes_state = true, .overlaps = {"hlw_flight"}},
                [](Client& player, Game& game) {
                  open_halloween(player, game);
                  player.tap_node("kotel");
                  // Short enough to catch the ingredients in the air. The rating and prize scenes
                  // wait 2000 after the same tap, to let the brewing run its course before they go
                  // on.
                  player.wait(600);
                });
  gallery.scene("halloween_about", [](Client& player, Game& game) {
    open_halloween(player, game);
    player.tap_node("hlw_desc");
    player.wait(500);
  });
  gallery.scene("halloween_rating", {.changes_state = true}, [](Client& player, Game& game) {
    open_halloween(player, game);
    player.tap_node("kotel");
    player.wait(2000);
    player.tap_node("hlw_rait");
    player.wait(500);
  });
  gallery.scene("halloween_prize", {.changes_state = true}, [](Client& player, Game& game) {
    open_halloween(player, game);
    player.tap_node("kotel");
    player.wait(2000);
    player.tap_node("hlw_prize");
    player.wait(800);
  });
  // An hour and a bit before the night ends.
  gallery.scene("halloween_countdown", {.changes_state = true}, [](Client& player, Game& game) {
    // 3725 seconds are one hour, two minutes and five seconds. The clock is moved before the
    // screen opens, so the countdown starts from the new time; by the end of the waits a little
    // has gone off it.
    game.server_clock.synchronise(halloween::end_time - 3725);
    player.wait(1000);
    open_halloween(player, game);
  });
}

}  // namespace

// The groups do not lean on each other: a scene opens its own screen from the start, so the order
// here is just the order of registration.
void gallery_events(Gallery& gallery) {
  add_event_list(gallery);
  add_tavern(gallery);
  add_new_year(gallery);
  add_spring(gallery);
  add_drop(gallery);
  add_halloween(gallery);
}

}  // namespace brisolt::drive
