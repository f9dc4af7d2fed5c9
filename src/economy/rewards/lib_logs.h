#pragma once

#include <vector>

#include "core/component.h"
#include "economy/rewards/rules/task_event.h"

namespace brisolt {

/// Matches what the player does against the daily and special tasks.
class libLogs final : public Component {
 public:
  using Component::Component;

  void dispatch(TaskEvent event);

  /// All that was reported, oldest first.
  std::vector<TaskEvent> events;
};

}  // namespace brisolt
