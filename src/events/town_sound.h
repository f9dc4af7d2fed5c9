#pragma once

namespace brisolt {

class Game;

/// The tavern and its games silence the town while they are open, and hand its sounds and its ship back afterwards.
void pause_town_sound(Game& game);
/// Each channel plays its last file again from the start.
void resume_town_sound(Game& game);

}  // namespace brisolt
