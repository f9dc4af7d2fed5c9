#pragma once

#include <functional>

#include "engine/base/lifetime.h"
#include "engine/time/scope.h"

namespace brisolt {

class Game;

/// Shows the time left until a moment on the server's clock: at once, and then whenever the second changes.
struct Countdown {
  Seconds until = 0;
  std::function<void(Seconds left)> show;  ///< Never gets less than 0.
  Action on_end;                           ///< Runs once, on a later turn than `count_down`.
};

/// It ends with the scope, which is usually the label's own: `count_down(game, label->scope(), {...})`.
Timer count_down(const Game& game, Scope& scope, Countdown countdown);

}  // namespace brisolt
