#pragma once

#include <optional>

#include "core/state/record.h"
#include "ui/kit/window.h"

namespace brisolt {

/// Tells of a monster, a rebel army or a caravan from its map record alone: its strength against the player's and
/// what it may drop.
class svcNpcInfo final : public Window {
 public:
  static constexpr Scene key = Scene::NPC_INFO;
  using Window::Window;

  struct Params {
    int kind = 1;
    int level = 1;
    Amount power = 1;
    std::optional<Amount> health;
  };
  void show(const Params& params);
};

}  // namespace brisolt
