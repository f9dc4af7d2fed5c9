/*
 * Registers the scenes of the windows that belong to buildings: the list for creating one, its
 * confirmations and refusals, the information, level tables, guild, orders and speeding up. Most
 * open a window straight from code with a building made up for it, so the town needs no such
 * building at that level. Where a window depends on the player's stores, buildings or task, or on
 * a server's reply, the scene sets that up before opening it.
 */
#include "core/state/config.h"
#include "data/texts.h"
#include "drive/gallery.h"
#include "economy/rewards/svc_gift_level.h"
#include "panels/svc_down_panel.h"
#include "town/rules/building_kinds.h"
#include "town/rules/building_times.h"
#include "town/windows/level_windows.h"
#include "town/windows/svc_boost_build.h"
#include "town/windows/svc_create_build.h"
#include "town/windows/svc_guild.h"
#include "town/windows/svc_info_build.h"
#include "town/windows/svc_order_materials.h"
#include "town/windows/svc_sc.h"
#include "tutorial/tutorial_core.h"

namespace brisolt::drive {
namespace {

// Makes a building that is not entered in the town's record. The type is derived from the kind, so
// the two agree, and the order is 60 whatever the kind.
Building sample(std::string_view kind, int level) {
  return {.name = std::string(kind), .type = B2ID(kind), .level = level, .order = 60};
}

void add_creation(Gallery& gallery) {
  gallery.scene("create_list", [](Client&, Game& game) { game.SCENES.show(&svcCreateBuild::show_wnd, 18); });
  // A beginner who has skipped the lessons, so that no step of theirs points elsewhere over the list.
  gallery.scene("create_list_of_beginner", {.from = From::first_load}, [](Client& player, Game& game) {
    player.dismiss_greetings();
    // Looks for the skip button every half second for up to 10 seconds, as it comes some time
    // after the greetings are dismissed. Its presence ends the wait early.
    for (int waited = 0; waited < 10'000 && !game.coreTUTORIAL.GUI_BTN.rect_skip; waited += 500) player.wait(500);
    player.tap(game.coreTUTORIAL.GUI_BTN.rect_skip);
    // The answer to the skip is found by its wording, which is the second part of this text.
    player.tap_text(game.TEXTS("army_msg.teleport", 2));
    player.dismiss_greetings();
    // The first level's card, held back until the lessons had gone, comes now.
    for (int waited = 0; waited < 10'000; waited += 500) {
      player.wait(500);
      // Looked at only after the half second's wait, which gives the card time to come. The loop
      // ends as soon as no card is up, and after 20 rounds at the latest.
      if (!game.GIFT_LEVEL.showed()) break;
      // The card can be up before its button is, so the tap waits for a round in which the button
      // shows. A later round then finds the card gone.
      if (player.shows_node("level_ok")) player.tap_node("level_ok");
    }
    game.SCENES.show(&svcCreateBuild::show_wnd, 6);
  });
  gallery.scene("create_list_with_task", {.changes_state = true}, [](Client& player, Game& game) {
    // Set before the list opens, so that the list is built with this task already active.
    game.SCENES.get<svcDownPanel>().active_task.id = "build_cotton_farm";
    game.SCENES.show(&svcCreateBuild::show_wnd, 20);
    player.wait(800);
  });
  gallery.scene("create_too_dear", {.changes_state = true}, [](Client&, Game& game) {
    // Without wood the cotton farm cannot be paid for. show_buy is called directly, with no list
    // opened first.
    game.CONFIG.res["wood"] = 0;
    game.SCENES.get<svcCreateBuild>().show_buy({.type = 18, .name = "cotton_farm", .slot = 24});
  });
  gallery.scene("create_confirmation", [](Client& player, Game& game) {
    game.SCENES.show(&svcCreateBuild::show_wnd, 24);
    // Goes through the list and its button, as a player would, where the neighbouring scenes call
    // show_buy themselves.
    player.tap_node("btn_build_1");
  });
  gallery.scene("create_needs_military_center", {.changes_state = true}, [](Client&, Game& game) {
    // The town that the monkey's door leads into may have none already.
    if (const Building* centre = game.CONFIG.buildings.named(kinds::militarycenter))
      game.CONFIG.buildings.erase(centre->id);
    game.SCENES.get<svcCreateBuild>().show_buy({.type = 6, .name = "stables", .slot = 7});
  });
  gallery.scene("create_second_guild", [](Client&, Game& game) {
    game.SCENES.get<svcCreateBuild>().show_buy({.type = 15, .name = "guild_of_miners", .slot = 16});
  });
}

void add_information(Gallery& gallery) {
  // One scene for each kind, named after it, as in "info_" and then the kind. The kind is copied
  // into the lambda, and the level is 16 throughout.
  for (const auto kind : {kinds::castle, kinds::foundry, kinds::guild_of_miners, kinds::food_farm, kinds::tavern}) {
    gallery.scene("info_" + std::string(kind), [kind](Client&, Game& game) {
      game.SCENES.show<svcInfoBuild>({.name = std::string(kind), .type = B2ID(kind), .level = 16});
    });
  }
}

void add_level_tables(Gallery& gallery) {
  // The four tables get their level from here and not from the town's buildings.
  gallery.scene("levels_military_center", [](Client&, Game& game) { game.SCENES.show<svcMC>({.level = 10}); });
  gallery.scene("levels_hospital", [](Client&, Game& game) { game.SCENES.show<svcHospital>({.level = 1}); });
  gallery.scene("levels_forge", [](Client&, Game& game) { game.SCENES.show<svcForge>({.level = 26}); });
  gallery.scene("levels_chancery", [](Client&, Game& game) { game.SCENES.show<svcSecretChancery>({.level = 7}); });
  // The older table is a window of its own, outside the registry, that no way back of the game's knows: no door.
  gallery.scene("levels_older", {.changes_state = true, .door = false}, [](Client& player, Game& game) {
    // The svcSC object lives for this statement alone, and the wait that follows gives its window
    // time to show.
    svcSC(game).show({.level = 3});
    player.wait(500);
  });
}

void add_guild(Gallery& gallery) {
  const auto open = [](Client& player, Game& game, const std::string& mines) {
    // The reply is set before the guild opens, so that it is ready when the mines are asked for.
    // `mines` is a JSON array as text: "[]" gives {"success":1,"Mines":[]}.
    player.wire.reply("users.get_mine_info", R"({"success":1,"Mines":)" + mines + "}");
    game.SCENES.show(&svcGuild::create, sample(kinds::guild_of_miners, 9));
  };
  gallery.scene("guild", [=](Client& player, Game& game) { open(player, game, "[1,10,3,5,2,15]"); });
  gallery.scene("guild_explained", [=](Client& player, Game& game) {
    // An empty list of mines is enough here, as the scene is about the explanation behind the
    // button.
    open(player, game, "[]");
    player.tap_node("info_one");
  });
}

}  // namespace

void gallery_town_windows(Gallery& gallery) {
  add_creation(gallery);
  add_information(gallery);
  add_guild(gallery);
  gallery.scene("order_metal",
                [](Client&, Game& game) { game.SCENES.show<svcOrderMaterials>(sample(kinds::foundry, 16)); });
  gallery.scene("order_closed_tier", [](Client& player, Game& game) {
    game.SCENES.show<svcOrderMaterials>(sample(kinds::weaving_workshop, 9));
    // One step back from the tier that the window opens on for a workshop of level 9.
    player.tap_node("arrow_left");
  });
  gallery.scene("boost", {.changes_state = true}, [](Client&, Game& game) {
    // A reference into the client's record, so the upgrade is real to the rest of the game, with
    // 7000 seconds left, or 1:56:40.
    Building& castle = building_at(game, castle_slot_number);
    castle.state = BuildingState::IN_UPGRADE;
    castle.timeFlag = game.now() + 7000;
    // Takes away the second of the speed-ups, so the window has one that the player does not own.
    game.CONFIG.items.items.erase(building_speed_ups[1].item);
    game.SCENES.show<svcBoostBuild>(castle);
  });
  add_level_tables(gallery);
}

}  // namespace brisolt::drive
