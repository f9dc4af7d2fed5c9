#pragma once

// What the head and the body of a hero share.

#include "art/kit/hero.h"

namespace brisolt::art {

/// SVG path data of a right half, with its mirror image across x = 0.
Path symmetric(std::string_view right_half);

/// One rounded piece of a hero, which shades what lies under it.
void hero_piece(Canvas& canvas, const Path& path, const Material& material, double depth = 4);

/// Both are drawn about the middle of the head, which is 44 units wide: what hangs behind the body, and the rest.
void back_of_head(Canvas& canvas, const Hero& hero);
void front_of_head(Canvas& canvas, const Hero& hero);

}  // namespace brisolt::art
