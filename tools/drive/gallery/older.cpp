#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "drive/gallery.h"
#include "drive/older_harness.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_army_back.h"
#include "world/older/svc_emotion.h"
#include "world/older/svc_main.h"
#include "world/older/svc_map_menu.h"
#include "world/older/svc_map_pos.h"
#include "world/older/svc_marker.h"
#include "world/older/svc_new_marker.h"
#include "world/older/svc_sky.h"
#include "world/rules/lib_world.h"

namespace brisolt::drive {

void gallery_older(Gallery& gallery) {
  // The older map screen's go-to dialog, on the cell that the screen stands on. It is shown here over the town, which
  // the game never puts under it, so the town's names may lie under its controls.
  gallery.scene("go_to", {.changes_state = true, .overlaps = {"town_map>mappos"}}, [](Client&, Game& game) {
    game.CONFIG.pos = CellPos{.x = 237, .y = 1104};
    game.mappos.show({});
  });
  // The older map screen on its own: its companions are not bound, so no top panel, sky or bookmarks.
  gallery.scene("map", {.changes_state = true}, [](Client&, Game& game) {
    game.CONFIG.pos = CellPos{.x = 237, .y = 1104};
    game.MAIN.bind({});
    game.MAIN.show();
  });
  gallery.scene("map_go_to", {.changes_state = true}, [](Client&, Game& game) {
    game.CONFIG.pos = CellPos{.x = 60, .y = 300};
    game.MAIN.bind({});
    game.MAIN.show();
    game.mappos.show({.event = [&game](bool) { game.MAIN.globalRefresh(); }});
  });
  // The sky over the older screen: a flight of clouds and an eagle, a bonus flying up, and snow under the ice.
  const auto with_sky = [](Game& game) {
    game.CONFIG.pos = CellPos{.x = 237, .y = 1104};
    svcMain::Companions companions;
    game.sky.bind_to(companions);
    game.MAIN.bind(std::move(companions));
    game.MAIN.show();
  };
  gallery.scene("sky_flights", {.changes_state = true}, [with_sky](Client& player, Game& game) {
    with_sky(game);
    game.sky.showCloud();
    game.sky.showBird();
    // The clouds set out from beyond the screen's edge.
    player.wait(16'000);
  });
  gallery.scene("sky_bonus", {.changes_state = true}, [with_sky](Client& player, Game& game) {
    with_sky(game);
    game.sky.getBonus();
    player.wait(300);
  });
  gallery.scene("sky_snow", {.changes_state = true}, [with_sky](Client& player, Game& game) {
    with_sky(game);
    game.sky.start_snow();
    player.wait(28'000);
  });
  // The ring of faces on the cell in the middle of the screen, and a face and fireworks played there.
  const auto on_cell = [](Game& game) {
    game.CONFIG.pos = CellPos{.x = 237, .y = 1104};
    game.MAIN.bind({});
    game.MAIN.show();
    return libWORLD::get_global_pos_seg(237, 1104);
  };
  gallery.scene("emotion_ring", {.changes_state = true}, [on_cell](Client&, Game& game) {
    const Point at = on_cell(game);
    game.EMO.create({.obj = {.x = at.x, .y = at.y}, .city = true});
  });
  gallery.scene("emotion_played", {.changes_state = true}, [on_cell](Client& player, Game& game) {
    const Point at = on_cell(game);
    // Played a few times over, so that both still show when the picture is taken.
    game.EMO.show({.type = 5, .x = at.x - 300, .y = at.y, .loop = 5});
    game.EMO.show({.type = svcEmotion::fireworks, .x = at.x + 300, .y = at.y, .loop = 5});
    player.wait(500);
  });

  // The bookmarks kept on the device: five favourites, so that the list has a second page.
  const auto with_harness = [](Game& game) {
    game.CONFIG.pos = CellPos{.x = 237, .y = 1104};
    bind_older_map(game);
    game.MAIN.show();
  };
  gallery.scene("bookmarks", {.changes_state = true}, [with_harness](Client& player, Game& game) {
    const char* names[] = {"Gold mine", "Old fort", "Lake shore", "Ruins", "Rebels' camp"};
    auto& favourites = game.OPTIONS.markers[0];
    favourites.clear();
    for (int n = 0; const char* name : names)
      favourites.push_back({.name = name, .x = 230 + 3 * n, .y = 1100 + 7 * n++});
    with_harness(game);
    player.tap_node("older_markers");
  });
  gallery.scene("bookmark_menu", {.changes_state = true}, [with_harness](Client&, Game& game) {
    with_harness(game);
    game.SCENES.show(&svcNewMarker::menu, {.x = 237, .y = 1104});
  });
  gallery.scene("bookmark_form", {.changes_state = true}, [with_harness](Client& player, Game& game) {
    with_harness(game);
    game.SCENES.show(&svcNewMarker::menu, {.x = 237, .y = 1104});
    player.tap_node("new_marker_new");
  });

  // The ring menu on the cell in the middle of the screen, and on the player's own castle and army there.
  gallery.scene("ring_cell", {.changes_state = true}, [with_harness](Client& player, Game& game) {
    with_harness(game);
    player.tap({game.metrics.centerX, game.metrics.centerY});
  });
  gallery.scene("ring_castle", {.changes_state = true}, [with_harness](Client&, Game& game) {
    with_harness(game);
    game.CONFIG.items.items[60] = 1;
    open_older_castle_ring(game, libWORLD::get_global_pos_seg(237, 1104));
  });
  gallery.scene("ring_army", {.changes_state = true}, [with_harness](Client&, Game& game) {
    const Id army = army_at(game, 1).id;
    with_harness(game);
    const Point at = libWORLD::get_global_pos_seg(237, 1104);
    game.mapMenu.show({.type = svcMapMenu::Type::army, .x = at.x, .y = at.y, .info = {.id = army}, .state = "IDLE"});
  });
  gallery.scene("ring_mine", {.changes_state = true}, [with_harness](Client&, Game& game) {
    with_harness(game);
    const Point at = libWORLD::get_global_pos_seg(237, 1104);
    game.mapMenu.show({.type = svcMapMenu::Type::mini_mine,
                       .x = at.x,
                       .y = at.y,
                       .info = {.id = 7},
                       .enemy = true,
                       .collect = {.count = 5400, .res = "gold"}});
  });

  // The older army panel, with wounded in two armies and the potions of the third one's open.
  const auto with_older_panel = [](Client& player, Game& game) {
    player.tap_key("btn_main.map");
    game.armyWORLD.hide();
    const std::pair<ArmyState, Amount> doings[] = {
        {ArmyState::MOVE_TO_ATTACK, 320}, {ArmyState::COLLECT_RSS, 0}, {ArmyState::IDLE, 48000}};
    for (int position = 1; const auto& [state, wounded] : doings) {
      Army& army = army_at(game, position);
      army.state = state;
      army.time = position == 1 ? 340 : 0;
      army.total_wounded = wounded;
      ++position;
    }
    game.older_army.show();
  };
  gallery.scene("army_panel", {.changes_state = true}, [with_older_panel](Client& player, Game& game) {
    with_older_panel(player, game);
    player.tap_node("older_wounded_3");
    player.wait(300);
  });
}

}  // namespace brisolt::drive
