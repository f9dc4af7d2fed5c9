#include "bench/meter.h"
#include "bench/open_map.h"
#include "bench/scenes.h"
#include "core/game.h"
#include "world/rules/world_grid.h"

namespace brisolt::bench {

/// The world map, dragged to and fro without a pause, with a push every second.
Report map() {
  constexpr int frames_per_push = 1000 / drive::Driver::frame;

  OpenMap world;
  Meter meter(world.game.engine);
  std::vector<std::string> pushes;
  for (int second = 0; second * frames_per_push < Meter::warm_up_frames + Meter::measured_frames; ++second) {
    pushes.push_back(OpenMap::crowd(world.view(), second));
  }

  Report report = meter.run([&](int frame) {
    world.drag(frame);
    if (frame % frames_per_push == 0) world.push(pushes[frame / frames_per_push]);
    world.driver.wait(drive::Driver::frame);
  });
  report.emplace_back("grid_ms", time_of([] { const WorldGrid grid; }));
  return report;
}

}  // namespace brisolt::bench
