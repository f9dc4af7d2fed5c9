#pragma once

#include <string>

#include "core/state/table.h"

namespace brisolt {

struct SkillPoints {
  int key = 0;    ///< The most that the skill takes.
  int value = 0;  ///< Learned.

  void fields(auto& field) {
    field("key", key);
    field("value", value);
  }
};

/// The commander's skills.
struct Skills {
  Table<std::string, SkillPoints> skill;
  int sp_free = 0;
  UnknownFields unknown;

  void fields(auto& field) {
    field("skill", skill);
    field("sp_free", sp_free);
  }
};

}  // namespace brisolt
