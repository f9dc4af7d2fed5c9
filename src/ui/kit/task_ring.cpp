/*
 * Plays the ring's animation in the parent, starting invisible and fading in over half a second
 * after a short delay.
 */
#include "ui/kit/task_ring.h"

#include "core/game.h"
#include "ui/kit/svc_animation.h"

namespace brisolt {

Handle<Sprite> add_task_ring(Game& game, const Handle<Group>& parent, Placement placement, std::string tag) {
  // Overwrites the caller's alpha and name; the rest of the placement stands.
  placement.alpha = 0;
  placement.name = "task_ring";
  const auto ring = game.libANIMATION.play(parent, "tutorial_circle", placement);
  ring->tween({.time = 500, .delay = 200, .alpha = 1, .tag = std::move(tag)});
  return ring;
}

}  // namespace brisolt
