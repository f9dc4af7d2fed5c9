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
  std::vector<double> floor_ms;
  floor_ms.reserve(Meter::warm_up_frames + Meter::measured_frames);
  Report report = rig.meter.run(fly, [&] { floor_ms.push_back(raw.time(rig.meter.renderer().frame().quads)); });
  const double floor = percentile(floor_ms, 0.5);
  const auto figure = [&](std::string_view name) {
    return std::ranges::find(report, name, &Report::value_type::first)->second;
  };
  report.emplace_back("floor_ms", floor);
  // The whole frame, and what it spent past our own work, each against the raw call of the same quads.
  report.emplace_back("frame_of_floor", figure("frame_ms") / floor);
  report.emplace_back("card_of_floor", figure("card_ms") / floor);
  return report;
}

}  // namespace brisolt::bench
