#pragma once

#include "core/screen.h"
#include "core/state/json.h"

namespace brisolt {

/// The list of tournaments and seasonal events.
class svcGameEvents final : public Screen {
 public:
  static constexpr Scene key = Scene::GAME_EVENTS;
  using Screen::Screen;

  struct Params {
    Json events;  ///< From the reply to `game_events`.
  };
  void show(const Params& params);
};

}  // namespace brisolt
