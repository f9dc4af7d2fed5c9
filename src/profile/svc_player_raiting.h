#pragma once

#include "ui/kit/window.h"

namespace brisolt {

/// The four leaderboards: players by damage and by power, alliances by power, players by castle level.
class svcRaitingPlayer final : public Window {
 public:
  static constexpr Scene key = Scene::PLAYER_RAITING;
  using Window::Window;

  struct Params {
    Action enter;  ///< When the screen is built.
    Action exit;   ///< As soon as closing starts.
  };
  void show(const Params& params);
};

}  // namespace brisolt
