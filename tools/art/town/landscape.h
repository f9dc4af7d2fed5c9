#pragma once

#include "art/kit/canvas.h"

// The layers of the town picture, on a canvas of one pixel to a design unit.

namespace brisolt::art::town {

/// Meadows, fields, water, roads and squares.
void paint_ground(Canvas& canvas);
/// The landmarks, and woods, bushes, flowers and stones wherever there is room between them.
void paint_scenery(Canvas& canvas);

}  // namespace brisolt::art::town
