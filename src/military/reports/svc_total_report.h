#pragma once

#include "core/screen.h"
#include "core/state/battle_report.h"

namespace brisolt {

/// One battle report in full.
class svcTotalReport final : public Screen {
 public:
  static constexpr Scene key = Scene::TOTAL_REPORT;
  using Screen::Screen;

  struct Sets {
    bool win = false;
    int res = 0;  ///< 0 when the player stood on the report's first side.
  };
  struct Params {
    BattleReport obj;
    Sets sets;
    bool transition_chat = false;  ///< Opened from a chat link: the winner's name in the title, and no posting.
  };
  void show(const Params& params);
};

}  // namespace brisolt
