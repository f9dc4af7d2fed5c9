#pragma once

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// Darkens the whole screen behind a window and swallows every touch. The parent must lie at the screen's origin.
Handle<Rect> add_veil(const Game& game, const Handle<Group>& parent, double alpha);

}  // namespace brisolt
