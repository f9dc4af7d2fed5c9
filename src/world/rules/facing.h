#pragma once

#include "engine/base/geometry.h"

namespace brisolt {

/// The heading of a vector in degrees, clockwise from screen-up: from 0 to below 360, and 0 for no vector at all.
double get_angle_army(Point direction);

/// How a walking figure is drawn. Its sprites face up, right and down in steps of 30 degrees; the left is mirrored.
struct Facing {
  double heading = 0;
  int sprite_angle = 0;
  int mirror = 1;
  double tilt = 0;  ///< Degrees, towards the true heading.
};

Facing army_facing(double heading);
Facing rebel_facing(double heading);
Facing caravan_facing(double heading);

}  // namespace brisolt
