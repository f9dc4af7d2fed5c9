#pragma once

#include "core/protocol/request.h"
#include "core/state/table.h"
#include "engine/time/scope.h"

namespace brisolt {

class Game;

/// What the buttons of several rings do.
namespace rings {

/// Whether that is the player's own alliance. Having none is no bond.
bool is_allied(const Game& game, Id alliance);

/// Sends the selected army against the target, without asking about the castle's protection.
void attack(Game& game, Id target);
void send_home(Game& game);

/// Uses an item up and reports the deed, or shows a toast. `body` says on what.
void spend_item(Game& game, ItemId item, FormFields body, Action on_spent);
void open_item_store(Game& game);

}  // namespace rings
}  // namespace brisolt
