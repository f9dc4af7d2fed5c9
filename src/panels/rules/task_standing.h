#pragma once

#include <span>

#include "core/state/tasks.h"
#include "data/db_tasks.h"

namespace brisolt {

/// Where the player stands with the special tasks.
struct TaskStanding {
  const TaskDefinition* first_open = nullptr;
  bool any_progress = false;
  bool reward_waits = false;
};

/// Tasks without a definition do not count.
TaskStanding task_standing(std::span<const SpecialTask> tasks);

}  // namespace brisolt
