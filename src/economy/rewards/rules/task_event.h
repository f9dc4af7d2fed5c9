#pragma once

#include <optional>
#include <string>

#include "core/state/record.h"

namespace brisolt {

/// A deed of the player's that may advance a task. Each action fills the fields that it needs; an id goes into a text
/// field as its digits.
struct TaskEvent {
  std::string action;  ///< "build", "production", "battle", "items" and so on.
  std::string result;  ///< "start_upgrade", "victory", "use" and so on.
  std::string target;  ///< What it was done to; "all" for nothing in particular.
  std::optional<int> kind;
  std::optional<int> level;
  std::string resource;
  std::string unit;
  std::string type;
  std::string type_of_action;
  std::optional<Amount> count;
  std::optional<Amount> gold;
  std::string room;
  std::string from;
  std::string to;
  std::string text;
};

}  // namespace brisolt
