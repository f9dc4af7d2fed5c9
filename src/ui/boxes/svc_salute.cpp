/*
 * Plays a random firework sound and starts a burst whose duration, size, hue, tilt and height vary
 * by chance, in a group of its own that is removed when the burst ends.
 */
#include "ui/boxes/svc_salute.h"

#include "core/game.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/svc_animation.h"
#include "ui/svc_sound.h"

namespace brisolt {

Handle<Group> svcSalute::new_(const Params& params) {
  // The 2 stands twice, which doubles its chance.
  constexpr double hues[] = {2, 2, 40, 80, 200, 240, 280, 330};

  Random& random = game.engine.random;
  game.sound.play({.file = "emotion/fireworks_" + std::to_string(random.between(1, 5)) + ".mp3", .on_stop = false});

  // A copy, so the changed time stays with this burst.
  Animation firework = *find_animation("emotions.101");
  firework.time = 1000 + 100 * random.between(1, 6);
  const auto group = params.gr->add_group();
  const auto burst =
      game.libANIMATION.show(group, firework, {.scale = params.size * random.between(70, 110) / 100}, params.loop);
  set_hue(burst, random.pick(hues));
  burst->set_rotation(random.between(-10, 10));
  group->set_position(params.x, params.y - burst->shown_height() * random.real(0, 0.3));

  // Set before `play`, so the end cannot be missed.
  burst->on_end([group] { group->remove(); });
  burst->play();
  return group;
}

}  // namespace brisolt
