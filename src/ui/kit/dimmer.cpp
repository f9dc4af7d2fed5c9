#include "ui/kit/dimmer.h"

#include "core/game.h"
#include "engine/scene/group.h"

namespace brisolt {

Handle<Rect> add_dimmer(const Game& game, const Handle<Group>& parent, const Dimmer& dimmer) {
  const Metrics& screen = game.metrics;
  const auto dark = parent->add_rect({screen.FULL_W, screen.FULL_H}, {.fill = black},
                                     {.anchor = anchor::top_left, .alpha = dimmer.alpha, .name = "dimmer"});
  place_hole(dark, dimmer);
  return dark;
}

void place_hole(const Handle<Rect>& dimmer, const Dimmer& place) {
  // The mask lies in the rectangle's own coordinates, whose origin is its centre.
  dimmer->set_mask(Mask{.picture = place.picture, .position = dimmer->to_local(place.hole), .scale = place.scale});
}

}  // namespace brisolt
