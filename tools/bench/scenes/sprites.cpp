/*
 * Runs the swarm measurement on a rig of its own and returns its report.
 */
#include "bench/scenes.h"
#include "bench/swarm.h"

namespace brisolt::bench {

Report sprites() {
  Rig rig;
  return measure_swarm(rig);
}

}  // namespace brisolt::bench
