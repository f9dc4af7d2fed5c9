#include "bench/scenes.h"
#include "bench/swarm.h"
#include "engine/base/random.h"

namespace brisolt::bench {

/// The unseen nodes lie all around the screen, in the same group as the swarm, so none can be skipped wholesale.
Report culling() {
  constexpr int unseen = 20'000;
  constexpr double nearest = 2000, furthest = 20'000;
  Rig rig;
  for (int i = 0; i < unseen; ++i) {
    const double away = rig.engine.random.real(nearest, furthest);
    rig.root->add_image(rig.picture, {.x = std::cos(i) * away, .y = std::sin(i) * away});
  }
  return measure_swarm(rig);
}

}  // namespace brisolt::bench
