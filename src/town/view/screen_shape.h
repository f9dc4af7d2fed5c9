#pragma once

#include "core/metrics.h"

namespace brisolt {

/// On such a screen the town is drawn larger for its height, and so are the figures in it.
inline bool is_wide_screen(const Metrics& screen) { return screen._H / screen._W < 1.7; }

}  // namespace brisolt
