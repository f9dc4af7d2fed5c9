#pragma once

#include <cstddef>
#include <string_view>

#include "engine/base/clock.h"

namespace brisolt {

/// Runs the timers and tweens of all scopes and nodes.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  ~Scheduler();

  /// One turn: the timers that are due, in due order and catching up; the tweens; the frame callbacks.
  void advance();

  void cancel_tweens(std::string_view tag);
  void pause_tweens(std::string_view tag);
  void resume_tweens(std::string_view tag);

  std::size_t timer_count() const;
  std::size_t tween_count() const;
};

}  // namespace brisolt
