#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

/// What a task asks for. Of the fields that are matched against a task event, each has only those its action compares.
struct TaskDefinition {
  /// In a matched text, this fits any value.
  static constexpr const char* any = "all";

  std::string id;
  std::string action;
  std::string result;
  Amount step = 1;  ///< The progress that completes it.

  std::string target;
  std::vector<int> kind;     ///< Empty for any.
  std::optional<int> level;  ///< Absent for any.
  std::string resource;
  std::string unit;
  std::string type;
  std::string type_of_action;
  std::string room;
  std::string to;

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
