#pragma once

#include "military/reports/rules/castle_intelligence.h"
#include "ui/kit/window.h"

namespace brisolt {

/// Two views of what a castle risks: the resources that its walls keep safe from thieves, and a short word on a
/// castle's power and wealth.
class svcExploring final : public Window {
 public:
  static constexpr Scene key = Scene::EXPLORING;
  using Window::Window;

  /// What the player's castle keeps safe, by its level. It has no close button: only the registry closes it.
  void show_safe();
  /// A castle's power and the worth of its resources, in the look of a message box.
  void intelligence(const CastleIntelligence& castle);
};

}  // namespace brisolt
