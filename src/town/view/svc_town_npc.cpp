/*
 * Moves the townsfolk along their routes, one leg at a time. `start_way` takes the next leg from
 * the figure's `Walker`, puts up a new sprite for it and tweens it to the goal, and the end of
 * that tween calls `start_way` again. The sprites' callbacks hold references to entries of
 * `scenarios`, so a figure must stay in the list as long as its sprite lives.
 */
#include "town/view/svc_town_npc.h"

#include <cmath>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "town/view/screen_shape.h"
#include "town/view/svc_town.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr double walking_speed = 40;  ///< Design units a second.
constexpr int standing_frame = 2;
constexpr int upper_layer = 2;
/// A sound that another cuts off never reports its end, and must not leave the cow mute for good.
constexpr Millis longest_moo = 3000;

}  // namespace

void svcTownNPC::new_() {
  if (!scenarios.empty() || !game.SCENES.is_showed(Scene::TOWN)) return;
  for (const NpcRoute& route : townsfolk_routes()) create(route);
}

void svcTownNPC::remove() {
  scope.restart();
  // The sprites go before the list is cleared, because their tweens and touch handlers refer to
  // the figures in it.
  for (const Figure& figure : scenarios) figure.sprite->remove();
  scenarios.clear();
}

void svcTownNPC::create(const NpcRoute& route) {
  Figure& figure = scenarios.emplace_back(Figure{.walker = Walker(route, game.engine.random)});
  start_way(figure);
}

void svcTownNPC::start_way(Figure& figure) {
  figure.sprite->remove();
  const auto leg = figure.walker.next_leg(game.engine.random);
  // A figure with no leg left stays in the list without a sprite, and `new_` still takes it as on
  // its way.
  if (!leg) return;

  const svcTown& town = game.SCENES.get<svcTown>();
  // The layer and the animation belong to the leg, so a figure may pass from the ground to the
  // walls between two legs.
  const auto sprite = figure.sprite = game.libANIMATION.show(leg->layer == upper_layer ? town.GR_UPPER : town.GR_GROUND,
                                                             leg->animation, {.name = "townsman"});
  sprite->set_position(town.get_pos_xy(leg->from));
  pose(sprite, *leg);
  if (figure.walker.is_cow()) on_touch_up(sprite, [this, &figure] { moo(figure); });

  // Ends whatever pose the pause called for. Without a pause it runs at once; otherwise the pose
  // holds until the tween starts after its delay.
  const auto set_out = [sprite] {
    sprite->set_visible(true);
    sprite->play();
  };
  if (!leg->pause) set_out();
  const Point goal = town.get_pos_xy(leg->to);
  sprite->tween({.time = walking_time(figure.walker, *leg),
                 .delay = leg->pause_time,
                 .x = goal.x,
                 .y = goal.y,
                 .steps_per_second = life_steps_per_second,
                 .tag = "transition_npc_town",
                 .on_start = set_out,
                 .on_complete = [this, &figure] { start_way(figure); }});
}

void svcTownNPC::pose(const Handle<Sprite>& sprite, const Leg& leg) const {
  const double scale = _H * (is_wide_screen(*this) ? 0.00046 : 0.0004);
  // A negative horizontal scale turns the figure round: with `_H` at 1000 on a wide screen, -0.46
  // by 0.46.
  sprite->set_scale({leg.mirrored ? -scale : scale, scale});
  if (leg.pause == CheckAction::delay) sprite->set_frame(standing_frame);
  if (leg.pause == CheckAction::hide) sprite->set_visible(false);
  if (leg.pause == CheckAction::work || leg.pause == CheckAction::feed) sprite->play();
}

// A leg of 100 design units takes a person 2500 ms. A cow's speed is in content units, and its
// time is cut to whole seconds: 55 units at 10 a second give 5000 ms.
Millis svcTownNPC::walking_time(const Walker& walker, const Leg& leg) const {
  if (!walker.is_cow()) return std::llround(leg.length / walking_speed * 1000);
  const double speed = is_wide_screen(*this) ? 20 : 10;  // Content units a second.
  return static_cast<Millis>(leg.length * game.SCENES.get<svcTown>().scale_main / speed) * 1000;
}

void svcTownNPC::moo(Figure& cow) {
  if (cow.mooing.running()) return;
  // The timer does nothing when it fires; it only marks the cow as busy. The sound's end cancels
  // it early, through a captured copy of the timer rather than the cow, which may be gone by then.
  cow.mooing = scope.after(longest_moo, [] {});
  game.sound.play({.file = "town/cow.mp3", .event = [mooing = cow.mooing] { mooing.cancel(); }});
}

}  // namespace brisolt
