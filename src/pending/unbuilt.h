#pragma once

#include "core/scene.h"

namespace brisolt {

class Game;

/// Stands in for drawing a screen that is not built yet, and leaves neither it nor the loading overlay in the way.
void close_unbuilt(Game& game, Scene key);

}  // namespace brisolt
