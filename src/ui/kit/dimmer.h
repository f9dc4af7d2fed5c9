#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// Darkens the whole screen but for a hole through which one control shows. It takes no touch: what lies under it,
/// the hole or not, is reached as before, so whoever dims decides alone what may be touched.
struct Dimmer {
  Point hole;                               ///< On the screen.
  Scale scale;                              ///< Of the hole's picture, on each axis.
  double alpha = 0.6;                       ///< Of the darkness.
  std::string picture = "mask/circle.png";  ///< Dark where the hole is, light around it.
};

/// The parent must lie at the screen's origin.
Handle<Rect> add_dimmer(const Game& game, const Handle<Group>& parent, const Dimmer& dimmer);
/// Moves and scales the hole alone.
void place_hole(const Handle<Rect>& dimmer, const Dimmer& place);

}  // namespace brisolt
