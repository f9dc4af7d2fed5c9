/*
 * Sums up the special tasks in a single pass over the list.
 */
#include "panels/rules/task_standing.h"

namespace brisolt {

TaskStanding task_standing(std::span<const SpecialTask> tasks) {
  TaskStanding standing;
  for (const SpecialTask& task : tasks) {
    const TaskDefinition* definition = TASKS().special.get(task.id);
    if (!definition) continue;
    if (task.p > 0) standing.any_progress = true;
    // List order decides: with steps of 5 and p at 5, 2 and 0, the second task is kept.
    if (task.p < definition->step && !standing.first_open) standing.first_open = definition;
    if (task.p == definition->step && !task.r) standing.reward_waits = true;
  }
  return standing;
}

}  // namespace brisolt
