#pragma once

#include "art/kit/canvas.h"

// The layers of the town picture, on a canvas of one pixel to a design unit.

namespace brisolt::art::town {

/// Meadows, fields, water, roads and squares.
void paint_ground(Canvas& canvas);
/// The mountains, the harbour, the camp and all else that has a fixed place.
void paint_landmarks(Canvas& canvas);
/// Woods, bushes, flowers and stones, wherever there is room.
void paint_vegetation(Canvas& canvas);

}  // namespace brisolt::art::town
