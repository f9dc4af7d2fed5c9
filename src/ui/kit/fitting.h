#pragma once

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// Changes the font size, a unit at a time, until the text is about that wide.
void text_resize(const Handle<Text>& text, double width, double max_size = 50, double min_size = 3);

/// Multiplies the node's scale by what makes its natural size fit the box; by more than 1 only with `enlarge`.
void set_frame_size(const Handle<>& node, double width, double height, bool enlarge = false);

/// Whether the two overlap or touch on the screen. False when one of them is gone.
bool hasCollidedRect(const Handle<>& a, const Handle<>& b);

/// Scales a centred node down to the screen's width. What is sized by the screen's height outgrows a tall phone.
void keep_on_screen(const Game& game, const Handle<>& node);

}  // namespace brisolt
