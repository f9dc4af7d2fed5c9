#pragma once

#include "core/load_step.h"
#include "core/screen.h"
#include "core/state/battle_report.h"

#include <string>

namespace brisolt {

/// The stored battle and activity reports, and the screen that lists them.
class svcBattleEvents final : public Screen {
 public:
  static constexpr Scene key = Scene::BATTLE_EVENTS;
  using Screen::Screen;

  struct Params {
    std::string type = "battles";  ///< Or "activity".
    std::string title;
  };
  void show(const Params& params);

  /// The unread battle reports, and the unread activity reports.
  int not_read_server = 0;
  int not_read_oper = 0;

  /// Stores a report as unread, with all that follows from it: experience, level gift, task events, attention mark.
  void add(const BattleReport& report);
  /// Redraws the list, if it is shown.
  void refresh();
  /// Fetches one report and stores it.
  void get_report_by_id(Id id);
  /// Fetches and stores the new reports. It succeeds whatever the server says.
  void get_server_list(const LoadStep& step = {});
};

}  // namespace brisolt
