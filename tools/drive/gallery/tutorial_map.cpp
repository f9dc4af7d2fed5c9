#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "drive/gallery.h"
#include "drive/pupil.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/svc_chest_break.h"
#include "economy/svc_items.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "military/svc_info_armies.h"
#include "server/realm.h"
#include "server/server.h"
#include "server/world/sites.h"
#include "town/view/svc_town.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/rules/progress.h"
#include "tutorial/svc_tutorial.h"
#include "tutorial/tutorial_core.h"
#include "world/objects/svc_world_draw.h"
#include "world/view/svc_world.h"

namespace brisolt::drive {
namespace {

/// A step of the map's chapters, as a veteran would see it at those digits with that screen on top.
void show_map_step(Client& player, Game& game, std::array<int, 3> digits, Scene screen) {
  std::string progress = game.CONFIG.itutorial.value_or("");
  // The loot without the elixir that the fights bring.
  if (digits[0] == 7 && digits[1] == 1) {
    game.CONFIG.items.items.erase(12);
    digits[1] = 0;
  }
  for (std::size_t n = 0; n < digits.size(); ++n) progress = progress::with_digit(progress, 30 + int(n), digits[n]);
  game.CONFIG.itutorial = progress;
  // The opponents that the fights' steps speak of, which the map rings, as the step into the world asks for them.
  if (digits[0] >= 1 && digits[0] < 5) {
    Request request = game.cgi.resp_nps;
    request.body["option"] = 1;
    game.api.cgi_perform(request, [](const Reply&) {});
    player.wait(1'000);
  }
  if (screen != Scene::TOWN) player.tap_node("btn_map");
  if (screen == Scene::ITEMS) game.SCENES.show<svcItems>();
  if (screen == Scene::INFO_ARMIES) game.SCENES.show<svcInfoArmies>();
  if (digits[0] == 8) game.SCENES.get<svcItems>().sel_item(ItemTab::items, 12);
  game.mapTUTORIAL.check_events();
  player.wait(5'000);
}

/// Where the map's lessons stand: 30 is the fights' chapter.
int fights_step(Game& game) { return game.coreTUTORIAL.get_bit(30); }

/// The first fight of the lessons as a player fights it: the ringed opponent tapped and attacked, and the army on its
/// way out of the castle. Returns once the army is on the map.
void march_to_the_first_fight(Client& player, Game& game) {
  show_map_step(player, game, {2, 0, 0}, Scene::WORLD);
  const server::World& world = player.driver.server().realm().world;
  std::optional<Point> opponent;
  for (const auto& [id, site] : world.sites) {
    if (site.kind == server::tutorial_monster && site.pupil == game.CONFIG.user_info.id) opponent = site.position;
  }
  if (!opponent) throw std::runtime_error("the first fight has no opponent");
  auto& map = game.SCENES.get<svcWorld>();
  map.teleport({.x = opponent->x, .y = opponent->y, .is_refresh = true});
  player.wait(1'500);
  player.tap(map.get_screen_pos(*opponent));
  player.tap_node("attack");
  const Id army = army_at(game, 1).id;
  player.driver.wait_until("the army on the map",
                           [&] { return bool(game.drawWORLD.group_of(ObjectKind::army, army)); });
  // The player looks back at the castle, which the army leaves.
  const Point castle = game.CONFIG.world.my_castle->position();
  map.teleport({.x = castle.x, .y = castle.y, .is_refresh = true});
}

}  // namespace

void gallery_tutorial_map(Gallery& gallery) {
  for (const auto& [name, digits, screen] : {std::tuple{"map_to_the_map", std::array{0, 0, 0}, Scene::TOWN},
                                             {"map_monsters", std::array{1, 0, 0}, Scene::WORLD},
                                             {"map_more_monsters", std::array{3, 0, 0}, Scene::WORLD},
                                             {"map_monsters_beaten", std::array{5, 0, 0}, Scene::WORLD},
                                             {"map_items_button", std::array{6, 0, 0}, Scene::WORLD},
                                             {"map_elixir", std::array{7, 0, 0}, Scene::ITEMS},
                                             {"map_elixir_use", std::array{8, 0, 0}, Scene::ITEMS},
                                             {"map_no_elixir", std::array{7, 1, 0}, Scene::ITEMS},
                                             {"map_army", std::array{9, 0, 0}, Scene::WORLD},
                                             {"map_army_backpack", std::array{9, 2, 0}, Scene::INFO_ARMIES},
                                             {"map_army_bag", std::array{9, 3, 0}, Scene::INFO_ARMIES},
                                             {"map_army_carry", std::array{9, 4, 0}, Scene::INFO_ARMIES},
                                             {"map_army_close", std::array{9, 5, 0}, Scene::INFO_ARMIES},
                                             {"map_army_home", std::array{9, 6, 0}, Scene::WORLD},
                                             {"map_army_marching", std::array{9, 8, 0}, Scene::WORLD},
                                             {"map_world_open", std::array{9, 9, 0}, Scene::WORLD},
                                             {"map_back_to_town", std::array{9, 9, 1}, Scene::WORLD}}) {
    // The ring lies over the control that it points at. The words' box at the bottom stands on the lower edge, over
    // the bottom panel and the lower half of the special-task line above it.
    gallery.scene(
        name,
        {.changes_state = true,
         .overlaps = {"tutorial_circle", "animations/interface/arm.png", "DOWN_PANEL>interface/light_panel.png"},
         .door = false},
        [digits = digits, screen = screen](Client& player, Game& game) {
          show_map_step(player, game, digits, screen);
        });
  }
  // The first fight, as it is fought. An army's name stands below its figure and a castle's below its walls, each as
  // far down as its own kind puts it, so the army leaving its castle, both named after the player, carries its name
  // on the castle's, plate on plate, until it is clear of the walls. Won, the army stands on the opponent's cell, where
  // the two opponents that the lessons send next come up first; a monster's name stands under its figure, which is
  // drawn a little above the army's point, so the nearer one's name lies under the army's. These are the names of two
  // objects, each where its kind puts it.
  const Setup fought{.changes_state = true,
                     .overlaps = {"tutorial_circle", "animations/interface/arm.png",
                                  "DOWN_PANEL>interface/light_panel.png", "CASTLE>ARMY", "MOBS>ARMY"},
                     .door = false,
                     .road = "first fight"};
  gallery.scene("map_first_march", fought, march_to_the_first_fight);
  gallery.scene("map_new_opponents_by_the_army", fought, [](Client& player, Game& game) {
    if (fights_step(game) != 2) march_to_the_first_fight(player, game);
    player.driver.wait_until(
        "the first fight won", [&] { return fights_step(game) >= 3; }, 180'000);
    player.wait(6'000);
    // Past the words, which send the next two opponents.
    if (const auto& words = game.coreTUTORIAL.GUI.bg) player.tap(words->screen_bounds().center());
    player.driver.wait_until("two more opponents", [&] { return fights_step(game) >= 4; });
    player.wait(2'000);
    const auto army = game.drawWORLD.group_of(ObjectKind::army, army_at(game, 1).id);
    if (!army) throw std::runtime_error("the army that won is not on the map");
    game.SCENES.get<svcWorld>().teleport({.x = army->x(), .y = army->y(), .is_refresh = true});
    player.wait(1'500);
  });
  // Back in the town, the offer of a promo code, and what a no to it says.
  for (const auto& [name, answer] : {std::pair{"map_promo_code", false}, {"map_no_promo_code", true}}) {
    gallery.scene(name, {.changes_state = true, .door = false}, [answer = answer](Client& player, Game& game) {
      show_map_step(player, game, {9, 9, 1}, Scene::WORLD);
      auto& tutorial = game.coreTUTORIAL;
      if (!tutorial.GUI.fire) throw std::runtime_error("the way back to the town shows no ring");
      player.tap(tutorial.GUI.fire->screen_bounds().center());
      player.wait(3'000);
      if (answer) {
        player.tap_text(game.TEXTS("army_msg.teleport", 3));
        player.wait(2'000);
      }
    });
  }
}

}  // namespace brisolt::drive
