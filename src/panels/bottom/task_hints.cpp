/*
 * Turns the id of the open special task into hints on the screen. new_tutorial_func tells each
 * point_at method whether its hint is wanted, and the method adds or removes it. A change of panel
 * mode calls follow_mode alone, which hides or shows the existing hints without rebuilding them.
 */
#include "panels/bottom/task_hints.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "panels/svc_down_panel.h"
#include "town/view/svc_town.h"
#include "tutorial/tutorial_core.h"
#include "ui/kit/mirror.h"
#include "ui/kit/svc_animation.h"

namespace brisolt {
namespace {

constexpr int town_chapter = 20;
constexpr int map_chapter = 30;

/// The town draws the hints of these itself.
constexpr std::string_view town_tasks[] = {"ruby_to_gold",           "build_cotton_farm", "build_foundry",
                                           "build_weaving_workshop", "order_rough_metal", "order_rough_fabric"};

}  // namespace

TaskHints::TaskHints(Game& owner, svcDownPanel& panel) : Component(owner), panel_(panel) {}

// An empty task, which TaskLine passes when none is open, matches no comparison, so each point_at
// call gets false and takes its hint down.
void TaskHints::new_tutorial_func(std::string_view task) {
  // No hint gets in the way of the tutorial's own steps.
  const bool town_taught = game.coreTUTORIAL.get_bit(town_chapter) >= 8;
  const int map_step = game.coreTUTORIAL.get_bit(map_chapter);
  const bool in_town = town_taught && game.SCENES.is_showed(Scene::TOWN);

  point_at_items(task == "ruby_to_gold" && in_town);
  // At step 7 of the map chapter only the parade hint can start; the map button's waits for step
  // 8. Neither needs the town to be showing at this point.
  point_at_parade(task == "move_parade_to_army" && town_taught && map_step >= 7);
  point_at_map(task == "kill_npc_1" && town_taught && map_step >= 8);
  if (in_town && std::ranges::count(town_tasks, task) > 0) redraw_town();
  // Comes last, because a parade ring made above has neither its place nor its proper visibility
  // until this has run.
  follow_mode();
}

void TaskHints::follow_mode() {
  // PANEL is optional: while it is empty it equals no mode, and the hints are hidden as on the
  // map.
  const bool in_town = panel_.PANEL == svcDownPanel::Mode::town;
  const auto parade = game.SCENES.get<svcTown>().GUI.parade;
  fire_plac_->set_visible(in_town && parade);
  // The button belongs to the town, but the panel's group works in screen coordinates, so the
  // centre can be used unchanged.
  fire_plac_->set_position(parade->screen_bounds().center());
  first_hunt_->set_visible(in_town);
}

bool TaskHints::town_is_near() const { return game.SCENES.is_showed(Scene::TOWN) || game.SCENES.top() == Scene::ITEMS; }

void TaskHints::point_at_items(bool wanted) {
  if (!wanted) return fire_->remove();
  // Refreshes repeat with the same task, so a ring is added only when none is held.
  if (!fire_) fire_ = add_ring(panel_.gr, panel_.gui_btn.items->position());
  panel_.raise_labels();
}

void TaskHints::point_at_parade(bool wanted) {
  if (!wanted) return fire_plac_->remove();
  if (!fire_plac_ && town_is_near()) fire_plac_ = add_ring(panel_.gr, {});
}

void TaskHints::point_at_map(bool wanted) {
  if (!wanted) return first_hunt_->remove();
  // An existing hint is left as it is, so a refresh does not replay the banner's slide.
  if (first_hunt_ || !town_is_near()) return;

  // The banner and its ring share one group, so a single remove or set_visible covers both.
  first_hunt_ = panel_.gr->add_group();
  add_banner();
  // The button beneath acts before a slow finger lifts, and hides the ring: so the hint ends as the finger comes down.
  add_ring(first_hunt_, panel_.gui_btn.map->position())->on_touch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) first_hunt_->remove();
    return false;
  });
  panel_.raise_labels();
}

void TaskHints::add_banner() {
  const Size size{_W, FULL_H * 0.17};
  // The words end above the first row of task cards, whose badge begins at 0.15 of the height.
  const double words_reach = _H * 0.15 - FULL_H * 0.018;
  // The values are captured by copy, because this runs when the tween completes, after add_banner
  // has returned. With both heights at 1000, the words start 18 below the safe edge and get
  // min(136, 132) = 132, so they end at 150.
  const auto add_words = [this, size, words_reach] {
    const TextStyle style{
        .size = _H * 0.02, .color = rgb(0x821C00), .width = size.width * 0.9, .align = Mirror(game).align(Align::left)};
    first_hunt_
        ->add_text(game.TEXTS("itutorial.new_tutorial"), style,
                   {.x = _W / 2, .y = SAFE_Y + FULL_H * 0.018, .anchor = anchor::top})
        ->shrink_to_fit({.height = std::min(size.height * 0.8, words_reach)});
  };
  const auto banner =
      first_hunt_->add_image("interface/light_panel.png",
                             {.x = _W / 2, .y = _H * -0.09, .width = size.width, .height = size.height, .alpha = 0});
  banner->tween({.time = 300, .delay = 300, .y = SAFE_Y + _H * 0.09, .alpha = 1, .on_complete = add_words});
}

Handle<Sprite> TaskHints::add_ring(const Handle<Group>& parent, Point at) {
  // Each ring is sized from the items button, wherever it is put: a width of 100 gives a scale of
  // 0.7.
  return game.libANIMATION.play(parent, "tutorial_circle",
                                {.x = at.x, .y = at.y, .scale = panel_.gui_btn.items->width() * 0.007});
}

void TaskHints::redraw_town() {
  scope.after(10, [this] {
    // The town may have closed during the delay, so it is checked again here.
    if (auto& town = game.SCENES.get<svcTown>(); town.showed()) town.refresh();
  });
}

}  // namespace brisolt
