/*
 * Keeps every timer, tween and frame callback in lists and runs them turn by turn. `advance` reads
 * the clock once, so that all jobs of a turn share the same `now`, and it alone removes entries,
 * at its end. The lists own the job states while callers get weak handles, so cancelling only
 * marks a job as over and the sweep drops it later.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <iterator>
#include <queue>
#include <utility>

#include "engine/time/timer_state.h"
#include "engine/time/tween_state.h"

namespace brisolt {
namespace {

constexpr auto is_alive = [](const auto& job) { return job->alive(); };

/// The list is whole again before any callback is destroyed, since what a callback holds may start jobs as it goes.
template <typename Jobs>
void drop_ended(Jobs& jobs) {
  Jobs ended;
  for (auto& job : jobs) {
    // Moving a pointer out leaves null in its slot, which is how the erase below finds the gaps.
    if (!job->alive()) ended.push_back(std::move(job));
  }
  if (!ended.empty()) std::erase(jobs, nullptr);
}

// The result shares ownership of the jobs, so a callback that runs while the caller loops over it
// may add to the original list.
template <typename Jobs, typename Predicate>
Jobs select(const Jobs& jobs, Predicate predicate) {
  Jobs chosen;
  std::ranges::copy_if(jobs, std::back_inserter(chosen), predicate);
  return chosen;
}

void skip_old_ticks(TimerState& timer, Millis now) {
  if (timer.period == 0) return;
  // Counts the ticks due by `now`, the one at `due` included. With period 10, `due` 100 and `now`
  // 2000 that is 191: the oldest 91 are skipped, `due` becomes 1010 and 100 remain. Skipped ticks
  // do not count towards the timer's `count`.
  const Millis missed = (now - timer.due) / timer.period + 1;
  timer.due += std::max<Millis>(missed - Scheduler::max_missed_ticks, 0) * timer.period;
}

}  // namespace

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() = default;

// Callbacks only ever append to the lists, so a position stays good throughout the turn.
void Scheduler::advance() {
  const Millis now = clock_.steady();
  const std::size_t tweens = tweens_.size();
  const std::size_t frame_callbacks = frame_callbacks_.size();

  run_due_timers(now);
  for (std::size_t i = 0; i < tweens; ++i) tweens_[i]->step(now);
  for (std::size_t i = 0; i < frame_callbacks; ++i) {
    if (frame_callbacks_[i]->alive()) frame_callbacks_[i]->tick();
  }

  drop_ended(timers_);
  drop_ended(tweens_);
  drop_ended(frame_callbacks_);
}

void Scheduler::run_due_timers(Millis now) {
  using Tick = std::pair<Millis, std::size_t>;  // When it is due, and whose it is: the older timer wins a tie.
  std::priority_queue<Tick, std::vector<Tick>, std::greater<>> ticks;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i]->due > now) continue;
    skip_old_ticks(*timers_[i], now);
    ticks.emplace(timers_[i]->due, i);
  }

  while (!ticks.empty()) {
    const std::size_t index = ticks.top().second;
    ticks.pop();
    // Refers to the state and not to its slot, since the callback may grow the list and move the
    // slots.
    TimerState& timer = *timers_[index];
    // A tick that ran earlier in this turn may have ended this timer.
    if (!timer.alive()) continue;
    timer.tick();
    // `tick` has moved `due` on by one period, so a timer that is behind queues again among the
    // others. Periods 10 and 15 started together at 0 run at 10, 15, 20 and 30 in turn. A period
    // of 0 would stay due for ever, so it is not queued again.
    if (timer.period > 0 && timer.due <= now) ticks.emplace(timer.due, index);
  }
}

Timer Scheduler::start_timer(TimerState timer) {
  timer.period = std::max<Millis>(timer.period, 0);
  timer.due = clock_.steady() + timer.period;
  return Timer(timers_.emplace_back(std::make_shared<TimerState>(std::move(timer))));
}

Timer Scheduler::start_frame_callback(TimerState callback) {
  return Timer(frame_callbacks_.emplace_back(std::make_shared<TimerState>(std::move(callback))));
}

Tween Scheduler::start_tween(std::optional<Lifetime> owner, std::optional<Handle<>> node, Motion motion) {
  auto tween = std::make_shared<TweenState>(clock_, std::move(owner), std::move(node), std::move(motion));
  return Tween(tweens_.emplace_back(std::move(tween)));
}

Scheduler::Tweens Scheduler::tagged(std::string_view tag) const {
  // An empty tag selects nothing; otherwise it would match all tweens that were given no tag.
  return select(tweens_, [tag](const auto& tween) { return !tag.empty() && tween->tag() == tag; });
}

void Scheduler::cancel_tweens(const Node& node) {
  for (const auto& tween : select(tweens_, [&node](const auto& each) { return each->moves(node); })) tween->cancel();
}

void Scheduler::cancel_tweens(std::string_view tag) {
  for (const auto& tween : tagged(tag)) tween->cancel();
}

void Scheduler::pause_tweens(std::string_view tag) {
  for (const auto& tween : tagged(tag)) tween->pause();
}

void Scheduler::resume_tweens(std::string_view tag) {
  for (const auto& tween : tagged(tag)) tween->resume();
}

std::size_t Scheduler::timer_count() const {
  // Jobs that have ended stay listed until the next sweep, so the sizes of the lists would count
  // too many.
  return std::ranges::count_if(timers_, is_alive) + std::ranges::count_if(frame_callbacks_, is_alive);
}

std::size_t Scheduler::tween_count() const { return std::ranges::count_if(tweens_, is_alive); }

}  // namespace brisolt
