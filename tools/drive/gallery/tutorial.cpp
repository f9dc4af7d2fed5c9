#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

#include "core/game.h"
#include "core/lib_scenes.h"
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

/// A step over the town: the words above, the hole and the ring on the castle's upgrade button, the skip button.
void point_at_castle(Game& game) {
  auto& tutorial = game.coreTUTORIAL;
  game.SCENES.get<svcTown>().teleport_town({.id = 1});
  const auto button = game.SCENES.control_bounds(Scene::TOWN, "build_1_img");
  const Point at = button ? button->center() : Point{game.metrics.centerX, game.metrics.centerY};
  tutorial.skip_tutorial();
  tutorial.check_open_box();
  tutorial.write_text(game.TEXTS("itutorial.new_tutorial"));
  tutorial.create_capture_zone({.x = at.x, .y = at.y, .xScale = 1, .yScale = 1});
  tutorial.create_fire_zone({{.x = at.x, .y = at.y}});
  tutorial.create_arrow({{.x = at.x, .y = at.y}});
}

/// A new player who has just been given the hard chest, led through its chapter up to the step with that digit.
void reach_chest_step(Client& player, int digit) {
  pass_the_map_lessons(player);
  Game& now = player.game();
  auto& tutorial = now.coreTUTORIAL;
  // On both sides, so that no reply takes it away again.
  player.driver.server().realm().world.players.at(now.CONFIG.user_info.id).items.items[72] = 1;
  now.CONFIG.items.items[72] = 1;
  player.wait(4'000);
  int taps = 0;
  const auto tap_ring = [&] {
    if (!tutorial.GUI.fire || ++taps > 8) throw std::runtime_error("the chest chapter shows no ring");
    player.tap(tutorial.GUI.fire->screen_bounds().center());
    player.wait(4'000);
  };
  while (tutorial.get_bit(10) < std::min(digit, 5)) tap_ring();
  if (digit < 6) return;
  // A dead end beside a way in.
  const LockBoard& board = now.SCENES.get<svcChestBreak>().board();
  for (const int column : {2, 3, 4}) {
    for (const auto& [row, next] : {std::pair{4, column}, {5, column - 1}, {5, column + 1}}) {
      if (!board.dead_end(row, next) || tutorial.get_bit(10) > 5) continue;
      player.tap_node("pin_5_" + std::to_string(column));
      player.tap_node("pin_" + std::to_string(row) + "_" + std::to_string(next));
      player.wait(4'000);
    }
  }
  while (tutorial.get_bit(10) < digit) tap_ring();
}

}  // namespace

void gallery_tutorial(Gallery& gallery) {
  for (const auto& [name, digit] : {std::pair{"chest_items_button", 2},
                                    {"chest_use_button", 3},
                                    {"chest_first_pin", 4},
                                    {"chest_dead_end", 6},
                                    {"chest_damage", 7},
                                    {"chest_way_back", 8}}) {
    gallery.scene(name, {.from = From::first_load, .changes_state = true},
                  [digit](Client& player, Game&) { reach_chest_step(player, digit); });
  }
  gallery.scene("step", {.changes_state = true}, [](Client& player, Game& game) {
    point_at_castle(game);
    player.wait(6'000);
  });
  gallery.scene("skip_confirmation", {.changes_state = true}, [](Client& player, Game& game) {
    point_at_castle(game);
    player.wait(1'500);
    player.tap(game.coreTUTORIAL.GUI_BTN.rect_skip);
  });

  gallery.scene("guide", [](Client&, Game& game) { game.SCENES.show(&svcTutorial::create); });
  for (const char* article : {"t_town", "t_slots", "t_ruby_to_gold", "t_food_consumption", "t_alliance"}) {
    gallery.scene(std::string("guide_") + article, [article](Client&, Game& game) {
      game.SCENES.show(&svcTutorial::create_page, std::string(article));
    });
  }
}

}  // namespace brisolt::drive
