#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/clock.h"
#include "engine/base/lifetime.h"

namespace brisolt {

/// A timer as the scheduler keeps it.
struct TimerState {
  Lifetime owner;
  Millis period = 0;
  int count = 1;  ///< Or `endless`.
  std::function<void(int tick)> action;

  Millis due = 0;
  std::int64_t ticks = 0;
  bool over = false;

  bool alive() const { return !over && owner.alive(); }
  void tick();
};

}  // namespace brisolt
