#pragma once

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// The controls that lie over the map.
struct MapControls {
  Handle<Group> frame_pos;
  Handle<Image> markers;
  Handle<Image> bonus;
};

/// Draws them beside the bottom panel's buttons. `parent` lies at the screen's origin.
MapControls add_map_controls(Game& game, const Handle<Group>& parent);

/// Sees to it that the panels, the chat, the tutorial and the gift card lie above the map, in that order. It changes
/// nothing while they do.
void keep_panels_above(Game& game, const Handle<Group>& map);

}  // namespace brisolt
