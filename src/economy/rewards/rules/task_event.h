#pragma once

#include <optional>
#include <string>

#include "core/state/record.h"
#include "data/task_value.h"

namespace brisolt {

/// A deed of the player's that may advance a task. Each action fills the fields that it needs and leaves the others
/// absent. An id travels as a number, a name or a key as a text: the matching never takes one for the other.
struct TaskEvent {
  std::string action;  ///< "build", "production", "battle", "items" and so on.
  TaskValue result;    ///< "start_upgrade", "victory", "use" and so on.
  TaskValue target;    ///< What it was done to; "all" for nothing in particular.
  TaskValue kind;
  TaskValue level;
  TaskValue resource;
  TaskValue unit;
  TaskValue type;
  TaskValue type_of_action;
  std::optional<Amount> count;
  std::optional<Amount> gold;
  TaskValue room;
  std::string from;
  TaskValue to;
  std::string text;
  int idx = 0;  ///< Its place among the events reported since the start, from 1.
};

}  // namespace brisolt
