/*
 * Scrolls a long list by the same 61.3 pixels on each metered frame, and reports the time spent
 * building it apart from the frames.
 */
#include "bench/long_list.h"
#include "bench/scenes.h"

namespace brisolt::bench {

Report list() {
  constexpr double pixels_per_frame = 61.3;
  Rig rig;
  Handle<ScrollView> view;
  const double build_ms = time_of([&] { view = add_long_list(rig); });
  Report report = rig.meter.run([&](int frame) {
    view->scroll_to({0, -frame * pixels_per_frame});
    rig.turn();
  });
  report.emplace_back("build_ms", build_ms);
  return report;
}

}  // namespace brisolt::bench
