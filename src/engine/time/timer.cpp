/*
 * Advances a timer by one tick, and lets weak handles query or end it.
 */
#include "engine/time/timer.h"

#include "engine/time/timer_state.h"
#include "engine/time/tween.h"

namespace brisolt {

void TimerState::tick() {
  due += period;
  ++ticks;
  // Set before the action runs, as it would otherwise overwrite the mark that a `cancel` within
  // the action leaves.
  over = count != endless && ticks >= count;
  if (action) action(static_cast<int>(ticks));
}

bool Timer::running() const {
  const auto state = state_.lock();
  return state && state->alive();
}

void Timer::cancel() const {
  if (const auto state = state_.lock()) state->over = true;
}

}  // namespace brisolt
