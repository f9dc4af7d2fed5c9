#pragma once

#include "engine/base/clock.h"
#include "engine/render/draw_list.h"
#include "engine/scene/effects.h"

namespace brisolt {

/// `area` is where the picture lies in its texture, and `part` is the picture in its own pixels. Plain for a filter
/// that leaves every colour as it is.
Shading shading_for(const Filter& filter, const Bounds& area, const PixelBox& part, Millis now);

/// What a colour filter makes of one colour. Other filters leave it as it is.
Color filtered(Color color, const Filter& filter);

}  // namespace brisolt
