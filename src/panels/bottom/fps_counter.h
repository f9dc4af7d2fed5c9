#pragma once

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// A developer's aid: a label with the frame rate.
void add_fps_counter(Game& game, const Handle<Group>& parent);

}  // namespace brisolt
