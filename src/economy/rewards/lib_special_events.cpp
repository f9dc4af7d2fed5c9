#include "economy/rewards/lib_special_events.h"

#include <string>
#include <vector>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/db_tasks.h"
#include "economy/rewards/rules/retroactivity.h"
#include "economy/rewards/rules/task_state.h"
#include "economy/rewards/svc_event_center.h"

namespace brisolt {
namespace {

/// Where the tutorial has the hospital built. Until something stands there, the chain has not begun.
constexpr int tutorial_slot = 8;

}  // namespace

void libSpecialEvents::start_tasks_starter(const LoadStep& step) {
  if (game.CONFIG.buildings.at_slot(tutorial_slot)) {
    check_tasks();
    start_analiz_tasks();
  }
  step.success();
}

// The timers belong to the session, so that a logout stops the hand-out.
void libSpecialEvents::check_tasks() {
  stop_tasks_starter();
  config_update = game.session.every(wait_period, [this] {
    if (game.CONFIG.buildings.empty()) return;
    config_update.cancel();
    timer_starter = game.session.repeat(hand_out_period, max_special_tasks, [this](int) { update_tasks(); });
  });
}

void libSpecialEvents::update_tasks() {
  auto& tasks = game.SCENES.get<svcEventCenter>();
  if (tasks.get_active_spectask() >= max_special_tasks) return;
  const std::string id = tasks.get_id_next_task();
  if (id.empty() || id == no_tasks) return;
  tasks.give_special_tasks(id);
  retroactivity(id);
}

void libSpecialEvents::start_analiz_tasks() {
  std::vector<std::string> held;
  for (const SpecialTask& task : game.CONFIG.tasks.special.task_list) {
    if (!task.r) held.push_back(task.id);
  }
  for (const std::string& id : held) retroactivity(id);
}

void libSpecialEvents::retroactivity(std::string_view id) {
  const TaskDefinition* def = TASKS().special.get(id);
  const auto& list = game.CONFIG.tasks.special.task_list;
  const auto held = std::ranges::find_if(list, [&](const SpecialTask& task) { return task.id == id && !task.r; });
  // A finished task is left as it is, so that it is not announced again.
  if (!def || held == list.end() || held->p >= def->step) return;
  if (is_already_done(id, game.CONFIG, game.REFERENCE)) game.SCENES.get<svcEventCenter>().update_special_tasks(id, 1);
}

void libSpecialEvents::stop_tasks_starter() {
  config_update.cancel();
  timer_starter.cancel();
}

}  // namespace brisolt
