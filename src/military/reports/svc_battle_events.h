#pragma once

#include "core/screen.h"

namespace brisolt {

/// The list of the battles or of the activity reports.
class svcBattleEvents final : public Screen {
 public:
  static constexpr Scene key = Scene::BATTLE_EVENTS;
  using Screen::Screen;

  /// Redraws the list, if it is shown.
  void refresh();
};

}  // namespace brisolt
