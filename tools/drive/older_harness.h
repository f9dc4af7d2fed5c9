#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"

namespace brisolt {
class Game;
}

namespace brisolt::drive {

/// What the older map screen would reach in the live game, and the harness only notes: the top and bottom panels,
/// the chat, the overview map and the home arrow. It gets the companion's name.
using OlderFake = std::function<void(const std::string&)>;

/// Binds the older map screen to its older companions, as a developer build does: the go-to dialog, the local
/// bookmarks, the ring menu, the ring of faces and the sky; and the push of faces to that ring. Call it before the
/// screen's `show`.
void bind_older_map(Game& game, OlderFake fake = {});

/// Takes the older map screen down with what it left over the town outside the registry: the go-to dialog, whose
/// field may hold the keyboard, the ring menu, the sky's bonus and the ring of faces, and the older army panel.
void take_down_older_map(Game& game);

/// The ring menu of the player's castle, where the screen's jump home opens it.
void open_older_castle_ring(Game& game, Point at);

}  // namespace brisolt::drive
