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
#include "town/view/svc_town.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/rules/progress.h"
#include "tutorial/svc_tutorial.h"
#include "tutorial/tutorial_core.h"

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
