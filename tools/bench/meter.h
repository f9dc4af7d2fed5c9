#pragma once

#include <ctime>
#include <functional>
#include <vector>

#include "bench/report.h"
#include "engine/base/lifetime.h"
#include "engine/render/renderer.h"

namespace brisolt {
class Engine;
}

namespace brisolt::bench {

inline constexpr Size surface{720, 1280};

/// How many milliseconds the action takes by one of the system's clocks.
double time_of(const Action& action, clockid_t clock = CLOCK_MONOTONIC);
double peak_memory_mb();

/// The value below which the given share of the samples lie.
double percentile(std::vector<double> samples, double share);

/// Draws the frames of any engine and times them.
class Meter {
 public:
  static constexpr int warm_up_frames = 10;
  static constexpr int measured_frames = 300;

  /// Throws when the machine cannot draw.
  explicit Meter(Engine& engine);

  /// Each frame alone, from its changes to the end of its drawing. `step` makes the frame's changes and turns the
  /// engine; it counts as our own work. `between` runs after each frame, off the clock.
  Report run(const std::function<void(int frame)>& step, const Action& between = {});

  /// Frames back to back, as the window's loop draws them when it cannot keep its pace: the graphics card draws each
  /// frame while the next is made, and is waited for (as the swap waits) only before that one is drawn. Runs of
  /// `run_length` frames are timed whole, from the first one's drawing to the end of the last one's; the first one's
  /// own work, which would overlap the frame before it, is left off the clock, as is `between`, which runs after each
  /// run.
  static constexpr int run_length = 10;
  Report run_back_to_back(const std::function<void(int frame)>& step, const Action& between = {});

  /// One frame, untimed.
  void draw();

  Renderer& renderer() { return renderer_; }

 private:
  Renderer renderer_;
};

}  // namespace brisolt::bench
