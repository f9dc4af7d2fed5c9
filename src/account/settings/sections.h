#pragma once

#include "engine/scene/nodes_fwd.h"

// The simpler sections of the settings. Each is drawn into a group whose origin is the centre of its heading.
namespace brisolt {

class Game;

void draw_help_section(Game& game, const Handle<Group>& section);
void draw_links_section(Game& game, const Handle<Group>& section);
void draw_sound_section(Game& game, const Handle<Group>& section);
void draw_language_section(Game& game, const Handle<Group>& section);

}  // namespace brisolt
