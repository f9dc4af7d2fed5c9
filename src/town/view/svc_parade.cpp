/*
 * Draws the parade squads on the town's ground layer, each both as still pictures and as a hidden
 * saluting animation. Touches on the pictures go to `get_hello`, which picks out real taps; a tap
 * raises the town's parade event, plays the squad's sound and lets `salute` swap the two groups
 * until the animation ends. One `saluting_` flag serves all squads, so while one salutes, touches
 * on the others are ignored.
 */
#include "town/view/svc_parade.h"

#include <cmath>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "town/lib_town.h"
#include "town/rules/town_places.h"
#include "town/view/screen_shape.h"
#include "town/view/svc_town.h"
#include "ui/kit/svc_animation.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// A tap must stay under this on both axes: a travel of 19 by 19 counts, 20 on one axis does not.
constexpr double tap_reach = 20;

/// Times `_H`.
struct FigureScales {
  double standing;
  double saluting;
};

// With `_H` at 1000 on a wide screen, riders stand at scale 0.75 and salute at 0.73.
FigureScales scales_of(std::string_view kind, bool wide_screen) {
  if (kind == "riders") return wide_screen ? FigureScales{0.00075, 0.00073} : FigureScales{0.00057, 0.00057};
  return wide_screen ? FigureScales{0.00064, 0.00064} : FigureScales{0.00051, 0.00051};
}

}  // namespace

void svcParade::show(const Handle<Group>& group) {
  hide();
  GR = group->add_group({.name = "parade_ground"});
  for (const ParadeSquad& plan : parade_squads) draw_squad(plan);
}

void svcParade::hide() {
  GR->remove();
  // A salute under way loses its sprites with the group; a flag left set would make `get_hello`
  // drop every touch after the next `show`.
  saluting_ = false;
}

void svcParade::draw_squad(const ParadeSquad& plan) {
  const Squad squad{std::string(plan.kind), GR->add_group(), GR->add_group({.visible = false})};
  const FigureScales scales = scales_of(plan.kind, is_wide_screen(*this));
  for (const TownPoint place : plan.pos) {
    const Point at = game.SCENES.get<svcTown>().get_pos_xy(place);
    squad.standing
        ->add_image("town/parade/" + squad.kind + ".png", {.x = at.x, .y = at.y, .scale = _H * scales.standing})
        ->on_touch([this, squad](const Touch& touch) {
          get_hello(squad, touch);
          return false;  // A drag that begins on a soldier still pans the town.
        });
    game.libANIMATION.show(squad.saluting, "town_npc.parade." + squad.kind,
                           {.x = at.x, .y = at.y, .scale = _H * scales.saluting}, 1);
  }
}

void svcParade::get_hello(const Squad& squad, const Touch& touch) {
  if (saluting_) return;
  if (touch.phase == TouchPhase::began) {
    game.sound.click();
    touched_at_ = touch.start;
  }
  if (touch.start != touched_at_) return;  // It began on a window that has closed under it.
  const Point travel = touch.travel();
  if (touch.phase != TouchPhase::ended || std::abs(travel.x) >= tap_reach || std::abs(travel.y) >= tap_reach) return;

  game.libTOWN.event_parade();
  game.sound.play({.file = "town/parade/" + squad.kind + ".mp3"});
  salute(squad);
}

void svcParade::salute(const Squad& squad) {
  // The squad is captured by value, since the callback below runs after `salute` has returned.
  const auto set_saluting = [this, squad](bool saluting) {
    saluting_ = saluting;
    squad.standing->set_visible(!saluting);
    squad.saluting->set_visible(saluting);
  };
  set_saluting(true);
  for (const auto& soldier : squad.saluting->children()) soldier.as<Sprite>()->play();
  // The soldiers start together with the same animation, so the first one's end stands for the
  // whole squad. This needs at least one place in the squad's plan.
  squad.saluting->child(0).as<Sprite>()->on_end([set_saluting] { set_saluting(false); });
}

}  // namespace brisolt
