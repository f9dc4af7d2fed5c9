#pragma once

#include "core/state/table.h"

namespace brisolt {

class Game;

/// Asks whether to apply to that alliance and sends the request: from the browser, and from an outsider's card.
void ask_to_join(Game& game, Id alliance);

}  // namespace brisolt
