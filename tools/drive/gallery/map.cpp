/*
 * Registers pictures of the world map and its overview. The map scenes leave the town through
 * open_map and most then move the view to a cell, while the overview is shown directly as a screen
 * of its own.
 */
#include "drive/gallery.h"
#include "panels/svc_down_panel.h"
#include "world/view/overview/svc_world_map.h"
#include "world/view/svc_world.h"

namespace brisolt::drive {
namespace {

constexpr Setup leaves_the_town{.changes_state = true};

// Hides the town first and then switches the lower panel to its map mode, so that the panel
// matches what is left on screen.
void open_map(Client& player) {
  player.game().SCENES.hide(Scene::TOWN);
  player.game().SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
}

}  // namespace

void gallery_map(Gallery& gallery) {
  gallery.scene("home", leaves_the_town, [](Client& player, Game&) { open_map(player); });
  gallery.scene("away_under_clouds", leaves_the_town, [](Client& player, Game& game) {
    open_map(player);
    game.SCENES.get<svcWorld>().go_to_cell(280, 983);
    player.driver.skip(23'000);
  });
  for (const auto& [name, column, row] : {std::tuple("snow", 150, 230), {"desert", 330, 1500}, {"corner", 1, 1}}) {
    gallery.scene(name, leaves_the_town, [column = column, row = row](Client& player, Game& game) {
      open_map(player);
      game.SCENES.get<svcWorld>().go_to_cell(column, row);
    });
  }
  gallery.scene("go_to", leaves_the_town, [](Client& player, Game&) {
    open_map(player);
    player.tap_node("frame_pos");
  });
  gallery.scene("overview", [](Client& player, Game& game) {
    // The reply is set before the screen is shown, so it is there when the overview asks. The two
    // lists run in parallel, with "0" in both for an empty place: counted from zero, places 1 and
    // 5 are filled.
    player.wire.reply("users.get_global_map_mine", R"({"success":1,
        "flags":["0","0108030E04","0","0","0","0203050103"], "alias":["0","WOLF","0","0","0","OAK"]})");
    game.SCENES.show<svcWorldMap>();
  });
  gallery.scene("overview_zoomed", {.changes_state = true}, [](Client& player, Game& game) {
    game.SCENES.show<svcWorldMap>();
    player.pinch({game.metrics.centerX, game.metrics.centerY}, 2.5);
    player.tap_node("overview_mine");
  });
}

}  // namespace brisolt::drive
