#pragma once

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// Greets a new player, on top of everything. Its button removes it.
Handle<Group> draw_welcome_window(Game& game);

}  // namespace brisolt
