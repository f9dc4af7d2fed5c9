#pragma once

namespace brisolt {

class Game;

/// Says, over every screen, that the server would not let an item be used.
void show_item_refused(Game& game);

}  // namespace brisolt
