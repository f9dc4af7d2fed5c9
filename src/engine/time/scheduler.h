#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/scene/handle.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"

namespace brisolt {

/// Runs the timers and tweens of all scopes and nodes. What is started during a turn counts from the present moment
/// and first runs in the next turn, so that every turn comes to an end.
class Scheduler {
 public:
  /// A timer that has fallen further behind than this many ticks, as after a suspend, skips the older ones.
  static constexpr int max_missed_ticks = 100;

  explicit Scheduler(const Clock& clock);
  ~Scheduler();

  /// One turn: the timers that are due, in due order and catching up; the tweens; the frame callbacks. Then it lets go
  /// of the callbacks of all that has ended.
  void advance();

  void cancel_tweens(std::string_view tag);
  void pause_tweens(std::string_view tag);
  void resume_tweens(std::string_view tag);

  std::size_t timer_count() const;
  std::size_t tween_count() const;

 private:
  friend class Node;
  friend class Scope;
  using Timers = std::vector<std::shared_ptr<TimerState>>;
  using Tweens = std::vector<std::shared_ptr<TweenState>>;

  Timer start_timer(TimerState timer);
  Timer start_frame_callback(TimerState callback);
  Tween start_tween(std::optional<Lifetime> owner, std::optional<Handle<>> node, Motion motion);
  void cancel_tweens(const Node& node);

  Tweens tagged(std::string_view tag) const;
  void run_due_timers(Millis now);

  const Clock& clock_;
  Timers timers_;
  Timers frame_callbacks_;
  Tweens tweens_;
};

}  // namespace brisolt
