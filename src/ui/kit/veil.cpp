/*
 * Builds the rectangle at the screen's centre point, in the parent's coordinates, and hands it
 * back so that a caller can attach a press to it.
 */
#include "ui/kit/veil.h"

#include "core/game.h"
#include "engine/scene/group.h"

namespace brisolt {

Handle<Rect> add_veil(const Game& game, const Handle<Group>& parent, double alpha) {
  const Metrics& screen = game.metrics;
  const auto veil = parent->add_rect({screen.FULL_W, screen.FULL_H}, {.fill = black},
                                     {.x = screen.centerX, .y = screen.centerY, .alpha = alpha, .name = "veil"});
  veil->set_hit_testable(true);
  veil->swallow_touches();
  return veil;
}

}  // namespace brisolt
