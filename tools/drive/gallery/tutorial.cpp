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

/// A new player who follows the pointer through the town's lessons, up to the step of that digit at that position,
/// taking the cards that come on the way.
void reach_town_step(Client& player, Game& game, int position, int digit) {
  player.dismiss_greetings();
  auto& tutorial = game.coreTUTORIAL;
  const auto ring_is_shown = [&] { return tutorial.GUI.fire && tutorial.GUI.fire->alpha() > 0.9; };
  const auto take_cards = [&] {
    if (game.GIFT_LEVEL.showed()) player.tap_node("level_ok");
    if (game.GIFT.showed()) player.tap_node("gift_ok");
    // The ring that the tasks chapter leaves on the window's back button.
    if (game.SCENES.control_bounds(Scene::EVENT_CENTER, "tutorial_tasks_ring")) player.tap_node("tutorial_tasks_ring");
    // A unit dragged from the parade into the army, as the moving pointer shows.
    const auto parade = game.SCENES.control_bounds(Scene::EXCHANGE_UNITS, "parade_1");
    const auto army = game.SCENES.control_bounds(Scene::EXCHANGE_UNITS, "army_list");
    if (tutorial.get_bit(19) == 6 && parade && army) player.long_drag(parade->center(), army->center(), 500);
  };
  const auto await_ring = [&] {
    for (int waited = 0; waited < 20'000 && !ring_is_shown(); waited += 500) {
      take_cards();
      player.wait(500);
    }
    take_cards();
    if (!ring_is_shown()) throw std::runtime_error("the town's lessons show no ring");
  };
  const auto reached = [&] {
    for (int before = 11; before < position; ++before)
      if (tutorial.get_bit(before) < TutorialCore::done) return false;
    return tutorial.get_bit(position) >= digit;
  };
  for (int taps = 0; taps < 60 && !reached(); ++taps) {
    await_ring();
    player.tap(tutorial.GUI.fire->screen_bounds().center());
    player.wait(1'000);
  }
  await_ring();
  player.wait(3'000);  // The words are typed.
}

/// A step of the map's chapters, as a veteran would see it at those digits with that screen on top.
void show_map_step(Client& player, Game& game, std::array<int, 3> digits, Scene screen) {
  std::string progress = *game.CONFIG.itutorial;
  for (std::size_t n = 0; n < digits.size(); ++n) progress = progress::with_digit(progress, 30 + int(n), digits[n]);
  game.CONFIG.itutorial = progress;
  if (screen != Scene::TOWN) player.tap_node("btn_map");
  if (screen == Scene::ITEMS) game.SCENES.show<svcItems>();
  if (screen == Scene::INFO_ARMIES) game.SCENES.show<svcInfoArmies>();
  if (digits[0] == 8) game.SCENES.get<svcItems>().sel_item(ItemTab::items, 12);
  game.mapTUTORIAL.check_events();
  player.wait(5'000);
}

}  // namespace

void gallery_tutorial(Gallery& gallery) {
  for (const auto& [name, digits, screen] : {std::tuple{"map_to_the_map", std::array{0, 0, 0}, Scene::TOWN},
                                             {"map_monsters", std::array{1, 0, 0}, Scene::WORLD},
                                             {"map_more_monsters", std::array{3, 0, 0}, Scene::WORLD},
                                             {"map_monsters_beaten", std::array{5, 0, 0}, Scene::WORLD},
                                             {"map_items_button", std::array{6, 0, 0}, Scene::WORLD},
                                             {"map_elixir", std::array{7, 0, 0}, Scene::ITEMS},
                                             {"map_elixir_use", std::array{8, 0, 0}, Scene::ITEMS},
                                             {"map_army", std::array{9, 0, 0}, Scene::WORLD},
                                             {"map_army_backpack", std::array{9, 2, 0}, Scene::INFO_ARMIES},
                                             {"map_army_bag", std::array{9, 3, 0}, Scene::INFO_ARMIES},
                                             {"map_army_carry", std::array{9, 4, 0}, Scene::INFO_ARMIES},
                                             {"map_army_close", std::array{9, 5, 0}, Scene::INFO_ARMIES},
                                             {"map_army_home", std::array{9, 6, 0}, Scene::WORLD},
                                             {"map_army_marching", std::array{9, 8, 0}, Scene::WORLD},
                                             {"map_world_open", std::array{9, 9, 0}, Scene::WORLD},
                                             {"map_back_to_town", std::array{9, 9, 1}, Scene::WORLD}}) {
    // The ring lies over the control that it points at.
    gallery.scene(name, {.changes_state = true, .overlaps = {"tutorial_circle"}},
                  [digits, screen](Client& player, Game& game) { show_map_step(player, game, digits, screen); });
  }

  for (const auto& [name, position, digit] : {std::tuple{"town_farm_slot", 11, 0},
                                              {"town_farm_in_list", 11, 1},
                                              {"town_farm_cost", 11, 2},
                                              {"town_farm_yes", 11, 3},
                                              {"town_farm_rising", 11, 4},
                                              {"town_guild_slot", 12, 0},
                                              {"town_guild_in_list", 12, 1},
                                              {"town_guild_time", 12, 2},
                                              {"town_guild_yes", 12, 3},
                                              {"town_military_center_slot", 13, 0},
                                              {"town_military_center_yes", 13, 2},
                                              {"town_barracks_slot", 14, 0},
                                              {"town_castle", 15, 0},
                                              {"town_castle_upgrade", 15, 1},
                                              {"town_castle_yes", 15, 2},
                                              {"town_castle_gear", 15, 3},
                                              {"town_event_centre", 16, 0},
                                              {"town_tasks_button", 16, 1},
                                              {"town_special_task", 16, 2},
                                              {"town_tasks_back", 16, 3},
                                              {"town_hospital_slot", 16, 4},
                                              {"town_hospital_in_list", 16, 5},
                                              {"town_hospital_yes", 16, 6},
                                              {"town_task_line", 16, 7},
                                              {"town_task_reward", 16, 8},
                                              {"town_barracks", 17, 1},
                                              {"town_recruiting_button", 17, 2},
                                              {"town_recruit", 17, 3},
                                              {"town_recruit_next", 17, 4},
                                              {"town_recruit_back", 17, 5},
                                              {"town_recruit_cost", 17, 6},
                                              {"town_recruit_count", 17, 7},
                                              {"town_recruit_hire", 17, 8},
                                              {"town_recruits_gear", 18, 1},
                                              {"town_recruits_boost", 18, 2},
                                              {"town_recruits_collect", 18, 3},
                                              {"town_parade", 19, 0},
                                              {"town_parade_units", 19, 1},
                                              {"town_parade_armies", 19, 2},
                                              {"town_parade_capacity", 19, 3},
                                              {"town_parade_pick", 19, 4},
                                              {"town_parade_drag", 19, 5},
                                              {"town_transfer", 19, 7},
                                              {"town_transfer_accept", 19, 8},
                                              {"town_parade_close", 20, 0}}) {
    gallery.scene(name, {.from = From::first_load, .changes_state = true, .overlaps = {"tutorial_circle"}},
                  [position, digit](Client& player, Game& game) { reach_town_step(player, game, position, digit); });
  }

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
