#pragma once

#include "core/metrics.h"
#include "engine/input/input_lock.h"
#include "engine/time/scope.h"

namespace brisolt {

class Game;

/// The base of every service and screen, and of the pieces that a big screen is made of: it has the game and the
/// screen's measures at hand.
class Component : protected Metrics {
 public:
  explicit Component(Game& owner);
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

 protected:
  /// The player's session, to which every input lock is bound: `InputLock order_click{session()};`.
  const Scope& session() const;

  Game& game;
  /// Owns the component's timers, tweens and listeners. It ends with the component; a screen's, with each opening.
  Scope scope;
};

}  // namespace brisolt
