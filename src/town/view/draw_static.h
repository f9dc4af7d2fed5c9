#pragma once

namespace brisolt {

class Game;

/// Draws the decorations into the layers of the town, which is opening. They go with it.
void draw_static(Game& game);

}  // namespace brisolt
