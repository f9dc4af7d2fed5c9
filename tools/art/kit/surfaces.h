#pragma once

#include "art/kit/canvas.h"

namespace brisolt::art {

/// What the large areas of the interface are covered with.
enum class Surface {
  slate,      ///< Dark, for light text.
  parchment,  ///< Light, for dark text.
  planks,
  masonry,
  damask,  ///< Patterned cloth.
  leather,
};

/// Covers the path with the surface in its own colour.
void cover(Canvas& canvas, const Path& path, Surface surface);
/// The same in another colour. A transparent colour stands for the surface's own.
void cover(Canvas& canvas, const Path& path, Surface surface, Color color);

/// Darkens the corners of the box.
void vignette(Canvas& canvas, Box box, double strength = 0.55);

/// A whole window background: the surface, light from above and dark corners.
void backdrop(Canvas& canvas, Surface surface = Surface::damask, Color color = {});

/// The box with ragged edges, like old paper.
Path torn(Box box, double roughness = 4);

}  // namespace brisolt::art
