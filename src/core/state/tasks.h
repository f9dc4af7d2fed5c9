#pragma once

#include <string>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

struct DailyTask {
  std::string id;
  struct Progress {
    Amount cur = 0;
    Amount total = 0;

    void fields(auto& field) {
      field("cur", cur);
      field("total", total);
    }
  } progress;

  bool is_finished() const { return progress.cur >= progress.total; }

  void fields(auto& field) {
    field("id", id);
    field("progress", progress);
  }
};

struct DailyTasks {
  std::vector<DailyTask> task_list;
  Table<int, bool> gift_list;  ///< Whether the chests of the marks 6, 8 and 10 are taken.
  int counter = 0;
  UnknownFields unknown;

  void fields(auto& field) {
    field("task_list", task_list);
    field("gift_list", gift_list);
    field("counter", counter);
  }
};

struct SpecialTask {
  std::string id;
  Amount p = 0;    ///< The progress.
  bool r = false;  ///< Whether the reward is taken.

  /// Also takes the long form, with `progress` and `rewarded`.
  bool read(const Json& json);
  std::string to_json() const;
};

struct SpecialTasks {
  std::vector<SpecialTask> task_list;  ///< Handed out and not rewarded yet.
  std::vector<SpecialTask> task_cmpt;
  UnknownFields unknown;

  void fields(auto& field) {
    field("task_list", task_list);
    field("task_cmpt", task_cmpt);
  }
};

struct Tasks {
  DailyTasks daily;
  SpecialTasks special;
  Id owner = 0;  ///< The user whose tasks these are.

  void fields(auto& field) {
    field("daily", daily);
    field("special", special);
    field("owner", owner);
  }
};

}  // namespace brisolt
