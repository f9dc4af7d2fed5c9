#include "bench/meter.h"
#include "bench/open_map.h"
#include "bench/scenes.h"
#include "core/game.h"
#include "world/rules/world_grid.h"

namespace brisolt::bench {

/// The world map, dragged to and fro without a pause, with a push every second.
Report map() {
  constexpr int frames_per_stroke = 20;
  constexpr int frames_per_push = 1000 / drive::Driver::frame;
  constexpr Point corners[] = {{150, 450}, {570, 800}};

  OpenMap world;
  Meter meter(world.game.engine);
  std::vector<std::string> pushes;
  for (int second = 0; second * frames_per_push < Meter::warm_up_frames + Meter::measured_frames; ++second) {
    pushes.push_back(OpenMap::crowd(world.view(), second));
  }

  Report report = meter.run([&](int frame) {
    const int stroke = frame / frames_per_stroke;
    const int step = frame % frames_per_stroke + 1;
    const Point from = corners[stroke % 2];
    const Point to = corners[1 - stroke % 2];
    if (step == 1) world.touch(TouchPhase::began, from);
    world.touch(TouchPhase::moved, from + (to - from) * step / frames_per_stroke);
    if (step == frames_per_stroke) world.touch(TouchPhase::ended, to);

    if (frame % frames_per_push == 0) world.push(pushes[frame / frames_per_push]);
    world.driver.wait(drive::Driver::frame);
  });
  report.emplace_back("grid_ms", time_of([] { const WorldGrid grid; }));
  return report;
}

}  // namespace brisolt::bench
