#pragma once

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// A gold chevron just below a list that goes on below what is in sight, so that a player knows to scroll
/// on. It gently bobs, and leaves when the end comes into sight. A vertical `svcScroll` view has one by itself.
void add_scroll_cue(const Game& game, const Handle<ScrollView>& view);

}  // namespace brisolt
