#include <chrono>
#include <thread>

#include "bench/long_list.h"
#include "bench/scenes.h"

namespace brisolt::bench {

/// A full screen on which nothing moves, while something off the screen does. It runs at the pace of the window, and
/// adds `core_percent`, the share of one core that the whole process takes meanwhile.
Report still() {
  Rig rig;
  add_long_list(rig);
  rig.root->add_image(rig.picture, {.x = -1000})->tween({.rotation = 360, .passes = endless});

  const auto turn = [&](int) { rig.turn(); };
  rig.meter.run(turn);
  Report report;
  double busy_ms = 0;
  const double elapsed_ms = time_of([&] {
    const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(16)); };
    busy_ms = time_of([&] { report = rig.meter.run(turn, wait); }, CLOCK_PROCESS_CPUTIME_ID);
  });
  report.emplace_back("core_percent", 100 * busy_ms / elapsed_ms);
  return report;
}

}  // namespace brisolt::bench
