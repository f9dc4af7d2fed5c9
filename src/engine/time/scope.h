#pragma once

#include <functional>
#include <memory>

#include "engine/base/clock.h"
#include "engine/base/lifetime.h"
#include "engine/scene/handle.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"

namespace brisolt {

class Scheduler;

/// Owns timers, tweens and listeners: when the scope ends, none of them runs again. There is no other way to start a
/// timer, so none can outlive what it works on.
class Scope {
 public:
  /// A scope that never runs anything.
  Scope() = default;
  explicit Scope(Scheduler& scheduler);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  /// Ends all that was started so far. What is started afterwards runs.
  void restart();
  /// Ends all that was started so far, and ignores what is started until the next `restart`.
  void end();
  Lifetime lifetime() const { return Lifetime(token_); }

  Timer after(Millis delay, Action action);
  /// A period of 0 is once a turn.
  Timer every(Millis period, Action action);
  /// The ticks count from 1. `count` may be `endless`; with 0 nothing runs.
  Timer repeat(Millis period, int count, std::function<void(int tick)> action);
  /// Runs before each frame is drawn, after the timers and tweens.
  Timer each_frame(Action action);

  /// For a node that outlives this scope. The tween ends with whichever goes first.
  Tween tween(const Handle<>& node, Motion motion);
  /// A tween without a node, which acts through its callbacks.
  Tween animate(Motion motion);

 private:
  Scheduler* scheduler_ = nullptr;
  std::shared_ptr<const void> token_;
};

}  // namespace brisolt
