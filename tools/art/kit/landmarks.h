#pragma once

#include "art/kit/scenery.h"

// What people have built, seen from the side, to stand in scenery. Each is placed by the middle of its foot.

namespace brisolt::art {

/// About 560 wide and 560 high at a scale of 1.
void castle_view(Canvas& canvas, Placement placement, const Daylight& light);

/// A tower and a stretch of wall in scaffolding, with a crane: about 420 wide and 330 high.
void building_site_view(Canvas& canvas, Placement placement, const Daylight& light);

/// About 80 wide and 70 high.
void cottage_view(Canvas& canvas, Placement placement, const Daylight& light, Color roof = palette::roof);

/// Sailing to the right, placed by its waterline: about 320 wide and 340 high.
void ship_view(Canvas& canvas, Placement placement, const Daylight& light);

/// A pennant that streams to the right from a pole of this height.
void pennant(Canvas& canvas, Point foot, double height, Color color);

}  // namespace brisolt::art
