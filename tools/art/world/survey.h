#pragma once

#include "art/kit/color.h"
#include "art/kit/geometry.h"
#include "art/kit/mask.h"

namespace brisolt::art::world {

/// How much of the land about a place is of each kind, from 0 to 1.
struct Land {
  double snow, desert, wood, rock, water;
};

/// The world grid, smoothed, for pictures that show all of it.
class Survey {
 public:
  /// The radii are in cells' widths.
  Survey(double climate_radius, double cover_radius);

  /// `place` runs from 0 to 1 across and down the world.
  Land at(Point place) const;

 private:
  Mask snow_, desert_, wood_, rock_, water_;
};

/// The colour of the bare ground. `lushness` runs from 0 to 1.
Color ground_color(const Land& land, double lushness);

}  // namespace brisolt::art::world
