#pragma once

#include "engine/render/pen.h"

namespace brisolt {

class TextLayout;

/// Draws glyphs that are rasterised for the size at which they show. `map` takes the layout's coordinates to pixels.
void paint_text(Pen pen, TextureCache& textures, const TextLayout& layout, const Affine& map, Pixel color);

}  // namespace brisolt
