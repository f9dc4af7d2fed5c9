/*
 * Starts timers and tweens on the scheduler, each tied to the scope's current token through a
 * `Lifetime`. Replacing or dropping the token ends them together, without a list of what was
 * started.
 */
#include "engine/time/scope.h"

#include "engine/time/scheduler.h"
#include "engine/time/timer_state.h"

namespace brisolt {
namespace {

std::function<void(int)> ignoring_tick(Action action) {
  // An empty action stays empty, so that the check in `TimerState::tick` still catches it; a
  // wrapper around it would look callable.
  if (!action) return {};
  return [action = std::move(action)](int) { action(); };
}

}  // namespace

Scope::Scope(Scheduler& scheduler) : scheduler_(&scheduler) { restart(); }

void Scope::restart() {
  // A scope without a scheduler never gets a token, and the token is what each starter checks
  // before it uses the scheduler.
  if (scheduler_) token_ = std::make_shared<char>();
}

void Scope::end() { token_.reset(); }

Timer Scope::after(Millis delay, Action action) { return repeat(delay, 1, ignoring_tick(std::move(action))); }

Timer Scope::every(Millis period, Action action) { return repeat(period, endless, ignoring_tick(std::move(action))); }

Timer Scope::repeat(Millis period, int count, std::function<void(int tick)> action) {
  if (!token_ || (count <= 0 && count != endless)) return {};
  return scheduler_->start_timer({.owner = lifetime(), .period = period, .count = count, .action = std::move(action)});
}

Timer Scope::each_frame(Action action) {
  if (!token_) return {};
  return scheduler_->start_frame_callback(
      {.owner = lifetime(), .count = endless, .action = ignoring_tick(std::move(action))});
}

Tween Scope::tween(const Handle<>& node, Motion motion) {
  if (!token_) return {};
  return scheduler_->start_tween(lifetime(), node, std::move(motion));
}

Tween Scope::animate(Motion motion) {
  if (!token_) return {};
  return scheduler_->start_tween(lifetime(), std::nullopt, std::move(motion));
}

}  // namespace brisolt
