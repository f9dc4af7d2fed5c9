#pragma once

#include "engine/scene/nodes_fwd.h"

// What the title screen, the two forms and the loader have in common.
namespace brisolt {

class Game;

/// The landscape, which swallows touches, and the logo over it at that share of `_H`.
void add_title_scenery(const Game& game, const Handle<Group>& parent, double logo_height);

/// Banks of fog that drift across the foot of the screen for as long as the parent lives.
void add_fog(const Game& game, const Handle<Group>& parent);

/// The way into the server picker. Only the simulator has it.
void add_server_button(Game& game, const Handle<Group>& parent);

}  // namespace brisolt
