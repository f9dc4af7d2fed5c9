#pragma once

#include <vector>

#include "art/kit/path.h"
#include "art/town/crops.h"

// The lie of the land in the town picture, in design units.

namespace brisolt::art::town {

using Line = std::vector<Point>;

/// A rectangle on the ground, given in the scene's x and y.
Path ground_rect(Box box);
Path ground_circle(Point center, double radius);

/// The corners of the town wall, from the harbour round the west and the south to the east.
Line wall_line();
/// All that lies within the walls.
Path walled_area();

std::vector<Line> paved_streets();
std::vector<Line> dirt_roads();
/// Wherever townsfolk walk.
std::vector<Line> footpaths();
std::vector<Path> squares();
/// The ground of the slots and the decorations.
std::vector<Path> plots();

Path sea();
/// The sea, the lake and the pond.
std::vector<Path> waters();
Line river();
inline constexpr Point pond{1490, 2325};
inline constexpr Point waterfall_foot{345, 452};

/// How densely trees stand, from 0 to 1.
double woodland(Point point);

/// In the scene's x and y.
inline constexpr Box parade_ground{2995, 715, 300, 740};
Line pasture_fence();

struct Field {
  Box ground;  ///< In the scene's x and y.
  Crop crop;
};
std::vector<Field> fields();

}  // namespace brisolt::art::town
