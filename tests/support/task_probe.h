#pragma once

#include <deque>
#include <ranges>
#include <string>

#include "economy/rewards/rules/task_matching.h"

namespace brisolt {

/// Whether a special task that names a chest by its number would count the last chest opening that was reported. No
/// task of the game names one, so the test brings its own.
inline bool counted_by_a_task_naming(const std::deque<TaskEvent>& events, ItemId chest) {
  TaskDefinitions defs;
  defs.special["open_it"] = {.id = "open_it", .action = "chests", .result = "open_chest", .target = chest};
  const SpecialTasks held{.task_list = {{.id = "open_it"}}};
  const auto reported = std::views::reverse(events);
  const auto last = std::ranges::find(reported, std::string("chests"), &TaskEvent::action);
  return last != reported.end() && !match_special(*last, held, defs).empty();
}

}  // namespace brisolt
