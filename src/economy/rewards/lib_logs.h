#pragma once

#include <deque>

#include "core/component.h"
#include "economy/rewards/rules/task_event.h"

namespace brisolt {

/// Matches what the player does against the daily and special tasks.
class libLogs final : public Component {
 public:
  using Component::Component;

  /// How many of the latest events are kept for looking back at.
  static constexpr std::size_t kept_events = 1000;

  /// Matches the event at once, and advances the tasks that it fits.
  void dispatch(TaskEvent event);
  void cleaner() { events.clear(); }

  /// What was reported, oldest first, each with its `idx`.
  std::deque<TaskEvent> events;

 private:
  int reported_ = 0;
};

}  // namespace brisolt
