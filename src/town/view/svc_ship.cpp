/*
 * Runs the ship through an endless round of lying at the quay, sailing out, waiting at sea and
 * sailing in. `enter` fades to the phase's picture, `sail` moves it, and each schedules the next
 * step on the scope of `GR`, so removing that group in `stop` ends the round. One full round takes
 * 66.5 seconds: 12 at the quay, 1 + 20 + 12 for going out and the wait at sea, 1 + 20 + 0.5 for
 * coming in.
 */
#include "town/view/svc_ship.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "town/rules/town_places.h"
#include "town/view/screen_shape.h"
#include "town/view/svc_town.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Millis stay_time = 12'000;  ///< At the quay, and again at sea.
constexpr Millis ship_time = 20'000;  ///< Of one voyage.
// Longer than both fades, so the pictures that `sail` moves to the goal at once have already faded
// out when they jump.
constexpr Millis casting_off_time = 1000;
constexpr Millis mooring_time = 500;
constexpr Millis fade_in_time = 800;
constexpr Millis fade_out_time = 500;

}  // namespace

void svcShip::start(const Handle<Group>& group) {
  stop();
  GR = group->add_group({.name = "ship"});
  const Point quay = game.SCENES.get<svcTown>().get_pos_xy(ship_quay);
  const Placement moored{
      .x = quay.x, .y = quay.y, .scale = _H * (is_wide_screen(*this) ? 0.0004 : 0.00033), .alpha = 0};
  // The order must match `Phase`, whose values index this array. All three begin transparent, and
  // `enter` fades in the first.
  pictures_ = {GR->add_image("ship/ship_stay.png", moored), GR->add_image("ship/ship_out.png", moored),
               GR->add_image("ship/ship_in.png", moored)};
  enter(stay);
}

void svcShip::stop() { GR->remove(); }

void svcShip::enter(Phase phase) {
  for (const auto& picture : pictures_) {
    const bool shown = picture == pictures_[phase];
    picture->cancel_tweens();
    picture->tween({.time = shown ? fade_in_time : fade_out_time, .alpha = shown ? 1 : 0});
  }
  if (phase == stay) {
    GR->scope().after(stay_time, [this] { enter(out); });
    return;
  }
  if (phase == out) play("ship/send.mp3");
  GR->scope().after(casting_off_time, [this, phase] { sail(phase); });
}

void svcShip::sail(Phase phase) {
  const bool leaves = phase == out;
  const Point goal = game.SCENES.get<svcTown>().get_pos_xy(leaves ? ship_sea_point : ship_quay);
  for (const auto& picture : pictures_) {
    // The next phase begins where this voyage ends.
    if (picture != pictures_[phase]) picture->set_position(goal);
  }
  play("ship/going.mp3");
  pictures_[phase]->tween({.time = ship_time, .x = goal.x, .y = goal.y, .steps_per_second = life_steps_per_second});
  // The wait at sea has no phase of its own, so it is added to the outward voyage here.
  GR->scope().after(ship_time + (leaves ? stay_time : mooring_time), [this, leaves] { enter(leaves ? in : stay); });
}

void svcShip::play(const std::string& file) const {
  // Checked as each sound starts, so the ship sails on in silence while sounds are held back.
  if (stop_sound || game.SCENES.is_showed(Scene::PREHISTORY)) return;
  game.sound.play({.file = file, .channel = Channel::other});
}

}  // namespace brisolt
