#include <malloc.h>

#include "bench/open_map.h"
#include "bench/scenes.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "world/rules/lib_world.h"
#include "world/view/svc_world.h"

namespace brisolt::bench {

/// A drag from one corner of the world to the other, with a push of new objects after each of its strokes. Nothing is
/// drawn, so the textures, which have a budget of their own, stay out of the figures.
Report map_memory() {
  constexpr int strokes = 1000;
  constexpr int warm_up_strokes = 100;
  constexpr Point grip{500, 750};

  OpenMap world;
  svcWorld& view = world.game.SCENES.get<svcWorld>();
  view.go_to_cell(1, 1);
  const Size size = libWORLD::get_map_size();
  const Point lift = grip - Point{size.width, size.height} * view.cur_zoom() / strokes;

  Report report;
  const auto measure = [&](const std::string& moment) {
    report.emplace_back("heap_mb_" + moment, static_cast<double>(mallinfo2().uordblks) / (1 << 20));
    report.emplace_back("nodes_" + moment, static_cast<double>(world.game.engine.stage.node_count()));
  };
  for (int stroke = 1; stroke <= strokes; ++stroke) {
    world.touch(TouchPhase::began, grip);
    world.touch(TouchPhase::moved, lift);
    world.touch(TouchPhase::ended, lift);
    world.push(OpenMap::crowd(world.view(), 0, stroke * OpenMap::objects_per_push));
    world.driver.skip(1000, 250);
    if (stroke == warm_up_strokes) measure("early");
  }
  measure("late");
  return report;
}

}  // namespace brisolt::bench
