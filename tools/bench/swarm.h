#pragma once

#include "bench/rig.h"

namespace brisolt::bench {

/// Adds 2,000 moving half-transparent sprites and measures the frames. Adds `floor_ms`, for the same quads drawn raw;
/// the two take turns, so that a busy machine slows both alike.
Report measure_swarm(Rig& rig);

}  // namespace brisolt::bench
