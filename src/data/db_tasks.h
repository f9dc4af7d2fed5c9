#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/table.h"
#include "data/task_value.h"

namespace brisolt {

/// What a task asks for. Of the fields that are matched against a task event, each has only those its action compares;
/// "all" fits any value where the rule allows it.
struct TaskDefinition {
  static constexpr const char* any = "all";

  std::string id;
  std::string action;
  TaskValue result;
  Amount step = 1;  ///< The progress that completes it.

  TaskValue target;
  TaskValue kind;
  std::vector<std::int64_t> kinds;  ///< Of the opponents that count, when it is a list; then `kind` is absent.
  TaskValue level;
  TaskValue resource;
  TaskValue unit;
  TaskValue type;
  TaskValue type_of_action;
  TaskValue room;
  TaskValue to;

  // Special tasks only.
  std::string icon;
  std::string help;        ///< The page of the help guide that explains it, if any.
  std::vector<int> slots;  ///< Those that the town marks while it is the current task.
  int priory = 0;          ///< Its place in the chain, from 1.
  int gift_id = 0;         ///< The gift that pays it.

  std::string title_key;  ///< Of its name among the texts.
};

/// By id.
struct TaskDefinitions {
  Table<std::string, TaskDefinition> daily;
  Table<std::string, TaskDefinition> special;
};

const TaskDefinitions& TASKS();

}  // namespace brisolt
