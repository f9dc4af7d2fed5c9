#pragma once

#include "bench/rig.h"
#include "engine/widgets/scroll_view.h"

namespace brisolt::bench {

/// Fills the screen with a scroll view of 200 rows of 12 nodes, half of them texts, all measured.
Handle<ScrollView> add_long_list(Rig& rig);

}  // namespace brisolt::bench
