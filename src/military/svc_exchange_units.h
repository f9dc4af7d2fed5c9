#pragma once

#include "core/screen.h"
#include "core/state/army_state.h"

namespace brisolt {

/// Moves units between the garrison and the armies.
class svcExchangeUnits final : public Screen {
 public:
  static constexpr Scene key = Scene::EXCHANGE_UNITS;
  using Screen::Screen;

  /// Fetches the armies, before the screen is opened. After a failure it shows a toast and does not call back.
  void init(const Action& on_complete);
  void show();
  /// Redraws the army's side: its units can be moved only while it is in the town.
  void update_army(ArmyState state);
};

}  // namespace brisolt
