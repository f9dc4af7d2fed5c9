#pragma once

#include <optional>

#include "engine/input/events.h"

struct SDL_KeyboardEvent;

namespace brisolt {

/// Nothing for a key that means nothing to us. Only the keys that edit text repeat while they are held.
std::optional<KeyEvent> translate_key(const SDL_KeyboardEvent& event);

}  // namespace brisolt
