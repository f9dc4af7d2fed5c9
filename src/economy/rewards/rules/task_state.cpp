/*
 * Creates, stores and advances the state of the daily and special tasks, and picks the next
 * special task. The functions work on the state passed in and keep nothing between calls; the
 * stored form is JSON in base64. A special task stays in `task_list` until its reward is taken,
 * then `devide_spec` moves it to `task_cmpt`, where it still counts for the order of the chain.
 * Updates never take progress past the task's total.
 */
#include "economy/rewards/rules/task_state.h"

#include <algorithm>
#include <array>

#include "core/helpers/base64.h"

namespace brisolt {
namespace {

/// Priorities from here on are never the highest held one.
constexpr int unranked_priory = 1000;

// The pointer leads into `task_list`, so it is no longer valid once the list grows or
// `devide_spec` erases from it.
SpecialTask* first_unrewarded(SpecialTasks& state, std::string_view id) {
  const auto found = std::ranges::find_if(state.task_list, [&](const SpecialTask& t) { return t.id == id && !t.r; });
  return found == state.task_list.end() ? nullptr : &*found;
}

void drop_unknown(std::vector<SpecialTask>& list, const TaskDefinitions& defs, std::vector<std::string>* dropped) {
  std::erase_if(list, [&](const SpecialTask& task) {
    if (defs.special.contains(task.id)) return false;
    if (dropped) dropped->push_back(task.id);
    return true;
  });
}

}  // namespace

std::string encode(const DailyTasks& state) { return b64(to_json(state)); }
std::string encode(const SpecialTasks& state) { return b64(to_json(state)); }

std::optional<DailyTasks> decode_daily(std::string_view hash) {
  const Json json = Json::parse(unb64(hash));
  // A text that parses to anything but an object gives nothing, so the caller can tell it from an
  // empty state.
  if (!json.is_object()) return std::nullopt;
  return read_as<DailyTasks>(json);
}

std::optional<SpecialTasks> decode_special(std::string_view hash, const TaskDefinitions& defs,
                                           std::vector<std::string>* dropped) {
  const Json json = Json::parse(unb64(hash));
  if (!json.is_object()) return std::nullopt;
  auto state = read_as<SpecialTasks>(json);
  if (!state) return std::nullopt;
  // Rewarded tasks still in the stored `task_list` are moved over first; then both lists lose the
  // ids without a definition.
  devide_spec(*state);
  drop_unknown(state->task_list, defs, dropped);
  drop_unknown(state->task_cmpt, defs, dropped);
  return state;
}

DailyTasks generate_daily_tasks(const TaskDefinitions& defs) {
  DailyTasks state;
  for (const auto& [id, def] : defs.daily) {
    if (id == "use_teleport_1") continue;
    state.task_list.push_back({.id = id, .progress = {.cur = 0, .total = def.step}});
  }
  for (const int chest : daily_chests) state.gift_list[chest] = false;
  return state;
}

void devide_spec(SpecialTasks& state) {
  for (SpecialTask& task : state.task_list) {
    // Copied before the erase below, which would otherwise lose them.
    if (task.r) state.task_cmpt.push_back(task);
  }
  std::erase_if(state.task_list, [](const SpecialTask& task) { return task.r; });
}

bool update_daily_tasks(DailyTasks& state, std::string_view id, Amount count) {
  if (count <= 0) return false;
  const auto found = std::ranges::find(state.task_list, id, &DailyTask::id);
  if (found == state.task_list.end() || found->is_finished()) return false;
  // At 4 of 5, a count of 3 stops at 5.
  found->progress.cur = std::min(found->progress.total, found->progress.cur + count);
  return true;
}

SpecialUpdate update_special_tasks(SpecialTasks& state, const TaskDefinitions& defs, std::string_view id, Amount count,
                                   bool is_reward) {
  SpecialTask* task = first_unrewarded(state, id);
  const TaskDefinition* def = defs.special.get(std::string(id));
  if (!task || !def) return {};
  // A negative count does not undo a finished task.
  if (task->p >= def->step && count < 0) return {};
  SpecialUpdate update{.changed = true};
  // Compared before the clamping below, so the count must come capped, as `match_special` gives
  // it: at 8 of 10, a count of 2 completes the task.
  update.completed = task->p + count == def->step && !is_reward;
  task->p = std::max<Amount>(0, std::min(def->step, task->p + count));
  // Set before `devide_spec`, which moves the task by this flag. `task` must not be used after
  // that call.
  if (is_reward) task->r = true;
  devide_spec(state);
  return update;
}

bool give_special_tasks(SpecialTasks& state, const TaskDefinitions& defs, std::string_view id) {
  if (!defs.special.contains(std::string(id))) return false;
  state.task_list.push_back({.id = std::string(id), .p = 0, .r = false});
  return true;
}

int get_active_spectask(const SpecialTasks& state, const TaskDefinitions& defs) {
  return static_cast<int>(std::ranges::count_if(state.task_list, [&](const SpecialTask& task) {
    const TaskDefinition* def = defs.special.get(task.id);
    // Tasks that have reached their step count too, so they hold their place until the reward is
    // taken.
    return def && !task.r && task.p <= def->step;
  }));
}

int get_no_reward_spectask(const SpecialTasks& state, const TaskDefinitions& defs) {
  return static_cast<int>(std::ranges::count_if(state.task_list, [&](const SpecialTask& task) {
    const TaskDefinition* def = defs.special.get(task.id);
    return def && !task.r && task.p >= def->step;
  }));
}

std::string get_id_next_task(const SpecialTasks& state, const TaskDefinitions& defs) {
  // The chain opens with priority 1; an empty string comes back when no definition has it.
  if (state.task_list.empty() && state.task_cmpt.empty()) {
    for (const auto& [id, def] : defs.special) {
      if (def.priory == 1) return id;
    }
    return {};
  }
  int highest = 0;
  // Rewarded tasks count as well, so that the chain goes on from them and does not start over.
  for (const auto* list : {&state.task_list, &state.task_cmpt}) {
    for (const SpecialTask& task : *list) {
      const TaskDefinition* def = defs.special.get(task.id);
      // A held task at 1000 or above would otherwise lift the mark past the rest of the chain.
      if (def && def->priory < unranked_priory) highest = std::max(highest, def->priory);
    }
  }
  const TaskDefinition* next = nullptr;
  for (const auto& [id, def] : defs.special) {
    // Finds the lowest priority above the mark: with 3 as the highest held, and 4 and 7 defined, 4
    // is next. On a tie the first in the table stays.
    if (def.priory > highest && (!next || def.priory < next->priory)) next = &def;
  }
  return next ? next->id : std::string(no_tasks);
}

int finished_daily(const DailyTasks& state) {
  return static_cast<int>(std::ranges::count_if(state.task_list, &DailyTask::is_finished));
}

}  // namespace brisolt
