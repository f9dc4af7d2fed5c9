#pragma once

#include "engine/scene/node.h"

namespace brisolt {

class Game;

/// The pulsing ring that points out where the special task in hand is done. It fades in, by a tween of that tag.
Handle<Sprite> add_task_ring(Game& game, const Handle<Group>& parent, Placement placement, std::string tag = {});

}  // namespace brisolt
