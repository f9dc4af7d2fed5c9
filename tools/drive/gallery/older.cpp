#include "core/state/config.h"
#include "drive/gallery.h"
#include "world/older/svc_emotion.h"
#include "world/older/svc_main.h"
#include "world/older/svc_map_pos.h"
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
}

}  // namespace brisolt::drive
