#pragma once

#include <memory>

namespace brisolt {

struct TimerState;

/// A weak handle: dropping it leaves the timer running, and a call after its end does nothing.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

  /// False from the moment that its last tick begins.
  bool running() const;
  void cancel() const;

 private:
  std::weak_ptr<TimerState> state_;
};

}  // namespace brisolt
