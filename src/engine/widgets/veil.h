#pragma once

#include "engine/scene/group.h"

namespace brisolt {

/// Dims the whole screen and keeps every touch from what lies behind.
inline void add_veil(Group& parent, Size screen) {
  parent.add_rect(screen, {.fill = black.with_alpha(0.55)}, {.anchor = anchor::top_left})->swallow_touches();
}

}  // namespace brisolt
