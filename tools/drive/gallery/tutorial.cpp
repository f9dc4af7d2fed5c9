#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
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

/// A step over the town: the words about the castle, the hole and the ring on it, the skip button.
void point_at_castle(Game& game) {
  auto& tutorial = game.coreTUTORIAL;
  game.SCENES.get<svcTown>().teleport_town({.id = 1});
  const auto button = game.SCENES.control_bounds(Scene::TOWN, "build_1_img");
  const Point at = button ? button->center() : Point{game.metrics.centerX, game.metrics.centerY};
  tutorial.skip_tutorial();
  tutorial.check_open_box();
  tutorial.write_text(game.TEXTS("itutorial.dlg_city_step_11"));
  tutorial.create_capture_zone({.x = at.x, .y = at.y, .xScale = 1, .yScale = 1});
  tutorial.create_fire_zone({{.x = at.x, .y = at.y}});
  tutorial.create_arrow({{.x = at.x, .y = at.y}});
}

/// A new player who has just been given the hard chest, led through its chapter up to the step with that digit; or,
/// from an earlier step of that chapter, the same player led on.
void reach_chest_step(Client& player, int digit) {
  const bool on_the_way = player.game().coreTUTORIAL.get_bit(30) == TutorialCore::done;
  if (!on_the_way) pass_the_map_lessons(player);
  Game& now = player.game();
  auto& tutorial = now.coreTUTORIAL;
  if (!on_the_way) {
    // On both sides, so that no reply takes it away again.
    player.driver.server().realm().world.players.at(now.CONFIG.user_info.id).items.items[72] = 1;
    now.CONFIG.items.items[72] = 1;
  }
  // The cards that come up on the way are taken, as the step gives way to them.
  const auto take_cards = [&] {
    for (int waited = 0; waited < 10'000 && (now.GIFT_LEVEL.showed() || now.GIFT.showed() || !tutorial.GUI.fire);
         waited += 500) {
      // A card's button comes once its pictures are in, which a loaded machine may take a while to decode.
      if (now.GIFT_LEVEL.showed() && player.shows_node("level_ok")) player.tap_node("level_ok");
      if (now.GIFT.showed() && player.shows_node("gift_ok")) player.tap_node("gift_ok");
      player.wait(500);
    }
  };
  if (!on_the_way) player.wait(4'000);
  int taps = 0;
  const auto tap_ring = [&] {
    take_cards();
    if (!tutorial.GUI.fire || ++taps > 8)
      throw std::runtime_error(fmt::format("the chest chapter shows no ring at its step {}", tutorial.get_bit(10)));
    player.tap(tutorial.GUI.fire->screen_bounds().center());
    player.wait(4'000);
  };
  while (tutorial.get_bit(10) < std::min(digit, 5)) tap_ring();
  if (digit < 6) return take_cards();
  if (tutorial.get_bit(10) >= 6) {
    while (tutorial.get_bit(10) < digit) tap_ring();
    take_cards();
    return player.wait(3'000);  // The words are typed.
  }
  // The nearest dead end, reached from a way in (the middle three pins of the bottom row) along free pins.
  const LockBoard& board = now.SCENES.get<svcChestBreak>().board();
  using Pin = std::pair<int, int>;
  std::map<Pin, Pin> came_from;
  std::deque<Pin> queue;
  for (const int column : {2, 3, 4}) {
    queue.push_back({5, column});
    came_from[{5, column}] = {0, 0};
  }
  std::optional<Pin> dead_end;
  while (!queue.empty() && !dead_end) {
    const Pin at = queue.front();
    queue.pop_front();
    if (board.dead_end(at.first, at.second)) dead_end = at;
    for (const Pin& next : {Pin{at.first - 1, at.second}, Pin{at.first, at.second - 1}, Pin{at.first, at.second + 1}}) {
      if (!dead_end && LockBoard::on_board(next.first, next.second) && came_from.count(next) == 0) {
        came_from[next] = at;
        queue.push_back(next);
      }
    }
  }
  if (!dead_end) throw std::runtime_error("the lock has no dead end");
  std::vector<Pin> way;
  for (Pin at = *dead_end; at != Pin{0, 0}; at = came_from[at]) way.insert(way.begin(), at);
  for (const auto& [row, column] : way) {
    player.tap_node(fmt::format("pin_{}_{}", row, column));
    player.wait(1'500);
  }
  player.wait(2'000);
  while (tutorial.get_bit(10) < digit) tap_ring();
  take_cards();
  player.wait(3'000);  // The words are typed.
}

}  // namespace

void gallery_tutorial(Gallery& gallery) {
  for (const auto& [name, digit] : {std::pair{"chest_items_button", 2},
                                    {"chest_use_button", 3},
                                    {"chest_first_pin", 4},
                                    {"chest_dead_end", 6},
                                    {"chest_damage", 7},
                                    {"chest_way_back", 8}}) {
    // The ring lies over the control that it points at, and the hand over what it names.
    gallery.scene(name,
                  {.from = From::first_load,
                   .changes_state = true,
                   .overlaps = {"tutorial_circle", "animations/interface/arm.png"},
                   .road = "the chest's lessons"},
                  [digit = digit](Client& player, Game&) { reach_chest_step(player, digit); });
  }
  // The words' box at the bottom stands on the lower edge, over the bottom panel and the lower half of the
  // special-task line above it.
  const std::vector<std::string> words_at_the_bottom{"DOWN_PANEL>interface/light_panel.png"};
  gallery.scene("step", {.changes_state = true, .overlaps = words_at_the_bottom, .door = false},
                [](Client& player, Game& game) {
                  point_at_castle(game);
                  player.wait(6'000);
                });
  gallery.scene("skip_confirmation", {.changes_state = true, .overlaps = words_at_the_bottom, .door = false},
                [](Client& player, Game& game) {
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
