#include "ui/kit/countdown.h"

#include <algorithm>

#include "core/game.h"

namespace brisolt {

Timer count_down(const Game& game, Scope& scope, Countdown countdown) {
  // Looking more often than once a second keeps the label from skipping or repeating a second.
  constexpr Millis period = 100;

  const auto time_left = [&game, until = countdown.until] { return std::max<Seconds>(until - game.now(), 0); };
  call(countdown.show, time_left());

  struct Run {
    Seconds shown;
    Timer timer;
  };
  const auto run = std::make_shared<Run>(Run{time_left(), {}});
  run->timer = scope.every(period, [run, time_left, countdown = std::move(countdown)] {
    const Seconds left = time_left();
    if (std::exchange(run->shown, left) != left) call(countdown.show, left);
    if (left > 0) return;
    run->timer.cancel();
    call(countdown.on_end);
  });
  return run->timer;
}

}  // namespace brisolt
