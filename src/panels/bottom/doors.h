#pragma once

namespace brisolt {

class Game;

// Each fetches what its screen shows, and opens it. After a failure nothing opens and no overlay stays.

void open_mails(Game& game);
void open_items(Game& game);
/// The player's own alliance, or else a list of those to join.
void open_alliance(Game& game);
void open_special_tasks(Game& game);

}  // namespace brisolt
