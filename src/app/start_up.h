#pragma once

namespace brisolt {

class Game;

/// Asks for the server list, and then opens the title screen and sets the server's clock.
void start_up(Game& game);

}  // namespace brisolt
