#pragma once

#include "engine/base/lifetime.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

struct OverviewBarActions {
  Action on_back;
  Action on_centre;
  Action on_toggle;  ///< A layer has been switched in `CONFIG`.
};

/// The buttons along the foot of the overview map. `parent` lies at the screen's origin.
void add_overview_bar(Game& game, const Handle<Group>& parent, const OverviewBarActions& actions);

}  // namespace brisolt
