#pragma once

#include <string_view>

#include "art/kit/path.h"

namespace brisolt::art {

/// A glyph of the game-icons set, such as "crossed-swords", as large as fits in the box. Throws on an unknown name.
Path glyph(std::string_view name, Box box);

}  // namespace brisolt::art
