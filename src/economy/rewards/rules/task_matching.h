#pragma once

#include <string>
#include <vector>

#include "core/state/tasks.h"
#include "data/db_tasks.h"
#include "economy/rewards/rules/task_event.h"

namespace brisolt {

/// How far one event moves one task.
struct TaskAdvance {
  std::string id;
  Amount amount = 0;

  friend bool operator==(const TaskAdvance&, const TaskAdvance&) = default;
};

/// The daily tasks that the event advances, in the order of the list. Finished tasks and amounts of 0 or less are
/// left out.
std::vector<TaskAdvance> match_daily(const TaskEvent& event, const DailyTasks& tasks, const TaskDefinitions& defs);

/// The held special tasks that the event advances. An amount is capped at what the task still misses; a negative one
/// sets a streak back to 0. Finished tasks are left out, so that nothing announces them twice.
std::vector<TaskAdvance> match_special(const TaskEvent& event, const SpecialTasks& tasks, const TaskDefinitions& defs);

}  // namespace brisolt
