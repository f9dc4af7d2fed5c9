/*
 * Joins a game's older map screen to its companions for the drive tool, and takes the screen down
 * again. Bookmarks, the ring menu, the sky and the faces act on the game itself, while panels, the
 * overview and the arrow only report a name to the caller's function. The callbacks left behind
 * refer to the game, so it must outlive them.
 */
#include "drive/older_harness.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_sockets.h"
#include "core/socket_handlers.h"
#include "core/state/config.h"
#include "world/armies/svc_world_army_back.h"
#include "world/older/svc_emotion.h"
#include "world/older/svc_main.h"
#include "world/older/svc_map_menu.h"
#include "world/older/svc_map_pos.h"
#include "world/older/svc_marker.h"
#include "world/older/svc_sky.h"
#include "world/rules/lib_world.h"

namespace brisolt::drive {

void bind_older_map(Game& game, OlderFake fake) {
  // Makes a callback from a name: `noted("map_mode")` gives a function that passes "map_mode" to
  // `fake` when called, or does nothing if `fake` is empty. Each callback owns a copy of `fake`,
  // as it is called after this function has returned. The name is kept as a bare pointer, so pass
  // literals.
  const auto noted = [fake = std::move(fake)](const char* name) {
    return [fake, name] {
      if (fake) fake(name);
    };
  };
  // The two questions about the chat, `chat_open` and `chat_over_screen`, are answered with a
  // fixed no, and `chat_visible` reports its name without the flag.
  svcMain::Companions companions{
      .show_top_panel = noted("show_top_panel"),
      .hide_bars = noted("hide_bars"),
      .map_mode = noted("map_mode"),
      .chat_visible = [noted](bool) { noted("chat_visible")(); },
      .chat_open = [] { return false; },
      .bookmarks_showed = [&game] { return game.SCENES.get<svcMarker>().showed(); },
      .show_bookmarks =
          [&game](std::function<void()> recentre) {
            // `recentre` moves into the event because it is needed after this call ends; it may be
            // empty, hence the test.
            game.SCENES.show<svcMarker>({.event = [recentre = std::move(recentre)](bool) {
              if (recentre) recentre();
            }});
          },
      .hide_bookmarks = [&game] { game.SCENES.hide(Scene::MARKERS); },
      .open_ring =
          [&game](const svcMain::Tile& tile, const svcMain::TouchRecord& touch) {
            game.mapMenu.show({.type = svcMapMenu::Type::plan,
                               .ma = tile.ma,
                               .seg = tile.seg,
                               .scr = touch.scr,
                               .x = tile.gpos.x,
                               .y = tile.gpos.y});
          },
      .end_army_mode = [&game] { game.mapMenu.army = false; },
      .open_own_castle_ring =
          [&game] {
            // Without a home in the config, cell 1, 1 takes its place, so the ring still has
            // somewhere to open.
            const CellPos home = game.CONFIG.home.value_or(CellPos{1, 1});
            open_older_castle_ring(game, libWORLD::get_global_pos_seg(home.x, home.y));
          },
      .open_overview = noted("open_overview"),
      .chat_over_screen = [] { return false; },
      .create_arrow = noted("create_arrow"),
      .refresh_arrow = noted("refresh_arrow"),
  };
  // The sky must be bound first: the next line moves `companions` away.
  game.sky.bind_to(companions);
  game.MAIN.bind(std::move(companions));
  // A face takes the whole touch that chose it, so no opening of the ring menu follows that the menu must swallow.
  game.EMO.bind({});
  game.sockets.server->on_emotion = [&game](const Reply& message) {
    game.EMO.show(
        {.type = message.value<int>("emotion"), .x = message.value<double>("x"), .y = message.value<double>("y")});
  };
}

void take_down_older_map(Game& game) {
  game.MAIN.hide();
  game.mappos.hide();
  game.mapMenu.hide(true);
  game.sky.hide();
  // Unlike the parts above, the faces and the army panel are hidden only while they are showing.
  if (game.EMO.showed()) game.EMO.hide();
  if (game.older_army.showed) game.older_army.hide();
}

void open_older_castle_ring(Game& game, Point at) {
  // The player's id serves as both `id` and `owner`, which makes the castle the player's own. The
  // level is a fixed 1, whatever the real castle has.
  game.mapMenu.show({.type = svcMapMenu::Type::city,
                     .x = at.x,
                     .y = at.y,
                     .info = {.id = game.CONFIG.user_info.id, .owner = game.CONFIG.user_info.id, .level = 1}});
}

}  // namespace brisolt::drive
