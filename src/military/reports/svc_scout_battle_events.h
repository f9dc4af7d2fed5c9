#pragma once

#include <vector>

#include "core/screen.h"
#include "core/state/scout_report.h"

namespace brisolt {

/// The stored scout reports.
class svcScoutBattleEvents final : public Screen {
 public:
  static constexpr Scene key = Scene::SCOUT_BATTLE_EVENTS;
  using Screen::Screen;

  struct Params {
    std::vector<ScoutReport> arr_info;  ///< Newest first.
  };
  void show(const Params& params);
};

}  // namespace brisolt
