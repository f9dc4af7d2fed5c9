#include "bench/swarm.h"

#include <algorithm>
#include <string_view>
#include "bench/raw_quads.h"

#include "engine/base/random.h"

namespace brisolt::bench {

Report measure_swarm(Rig& rig) {
  constexpr int count = 2000;
  constexpr double orbit = 30, margin = orbit + Rig::picture_side / 2.0, radians_per_frame = 0.05;
  struct Flyer {
    Handle<Image> image;
    Point home;
    double phase = 0;
  };
  Random& random = rig.engine.random;
  std::vector<Flyer> swarm;
  swarm.reserve(count);
  for (int i = 0; i < count; ++i) {
    swarm.push_back({rig.root->add_image(rig.picture, {.alpha = 0.5}),
                     {random.real(margin, surface.width - margin), random.real(margin, surface.height - margin)},
                     static_cast<double>(i)});
  }

  const auto fly = [&](int frame) {
    for (const Flyer& flyer : swarm) {
      const double angle = flyer.phase + frame * radians_per_frame;
      flyer.image->set_position(flyer.home + Point{std::cos(angle), std::sin(angle)} * orbit);
    }
    rig.turn();
  };
  const RawQuads raw(rig.pixels);
  const auto raw_call = [&](std::vector<double>& floor_ms) {
    floor_ms.push_back(raw.time(rig.meter.renderer().frame().quads));
  };
  // Each frame alone, the raw call of its quads after it.
  std::vector<double> alone_floor_ms;
  const Report alone = rig.meter.run(fly, [&] { raw_call(alone_floor_ms); });
  // Frames back to back, as the window draws them when it runs behind, and as many raw calls after each run.
  std::vector<double> floor_ms;
  Report report = rig.meter.run_back_to_back(fly, [&] {
    for (int call = 0; call < Meter::run_length; ++call) raw_call(floor_ms);
  });
  const auto figure = [](const Report& from, std::string_view name) {
    return std::ranges::find(from, name, &Report::value_type::first)->second;
  };
  const double floor = percentile(floor_ms, 0.5), alone_floor = percentile(alone_floor_ms, 0.5);
  // Each figure against the raw call of the same quads, drawn side by side with it.
  report.emplace_back("floor_ms", floor);
  report.emplace_back("frame_of_floor", figure(report, "frame_ms") / floor);
  report.emplace_back("alone_frame_ms", figure(alone, "frame_ms"));
  report.emplace_back("alone_floor_ms", alone_floor);
  report.emplace_back("alone_of_floor", figure(alone, "frame_ms") / alone_floor);
  // What a frame alone spent past our own work.
  report.emplace_back("card_of_floor", figure(alone, "card_ms") / alone_floor);
  report.emplace_back("draw_calls", figure(alone, "draw_calls"));
  return report;
}

}  // namespace brisolt::bench
