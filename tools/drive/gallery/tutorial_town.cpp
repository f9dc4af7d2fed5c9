#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>
#include <vector>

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

/// A new player who follows the pointer through the town's lessons, up to the step of that digit at that position,
/// taking the cards that come on the way. From an earlier step of the lessons, it goes on from there.
void reach_town_step(Client& player, Game& game, int position, int digit) {
  auto& tutorial = game.coreTUTORIAL;
  // The lessons show their ring once the greetings of a first start are gone, and keep it from step to step.
  if (!tutorial.GUI.fire) player.dismiss_greetings();
  const auto ring_is_shown = [&] { return tutorial.GUI.fire && tutorial.GUI.fire->alpha() > 0.9; };
  const auto take_cards = [&] {
    // A card's button comes once its pictures are in, which a loaded machine may take a while to decode.
    if (game.GIFT_LEVEL.showed() && player.shows_node("level_ok")) player.tap_node("level_ok");
    if (game.GIFT.showed() && player.shows_node("gift_ok")) player.tap_node("gift_ok");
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
    // A wait without a ring, as for the castle's gift or the parade's drag, may end in the step sought.
    if (reached()) break;
    player.tap(tutorial.GUI.fire->screen_bounds().center());
    player.wait(1'000);
  }
  // A card that comes up meanwhile takes the step's place until it is taken.
  for (int tries = 0; tries < 3; ++tries) {
    await_ring();
    player.wait(3'000);  // The words are typed.
    if (ring_is_shown() && !game.GIFT_LEVEL.showed() && !game.GIFT.showed()) return;
  }
}

}  // namespace

void gallery_tutorial_town(Gallery& gallery) {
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
                                              {"town_military_center_in_list", 13, 1},
                                              {"town_military_center_yes", 13, 2},
                                              {"town_barracks_slot", 14, 0},
                                              {"town_barracks_in_list", 14, 1},
                                              {"town_barracks_yes", 14, 2},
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
    // The ring lies over the control that it points at, and the hand over what it names. The words' box at the
    // bottom stands on the lower edge, over the bottom panel and the lower half of the special-task line above it,
    // whose texts it may cover. The skip button, a strip under the portrait that stands over everything, lies over the
    // header of the tasks window's list.
    std::vector<std::string> meant{"tutorial_circle", "animations/interface/arm.png",
                                   "DOWN_PANEL>interface/light_panel.png"};
    if (position == 16) meant.push_back("EVENT_CENTER>tutorial_skip");
    gallery.scene(name,
                  {.from = From::first_load, .changes_state = true, .overlaps = meant, .road = "the town's lessons"},
                  [position = position, digit = digit](Client& player, Game& game) {
                    reach_town_step(player, game, position, digit);
                  });
  }
}

}  // namespace brisolt::drive
