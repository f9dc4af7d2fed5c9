/*
 * Gives travelling drawings their figure, their walk and their fade-out, the last two as tweens on
 * the group. Subclasses choose a figure with stand or face, both of which go through show_figure.
 * The walk and the fade are kept as members so that walk_to can cancel either.
 */
#include "world/objects/traveller.h"

#include <fmt/format.h>

#include "core/game.h"
#include "ui/kit/svc_animation.h"

namespace brisolt {

Traveller::Traveller(Field& shared, const MapObject& object, const Setup& setup)
    : ObjectDrawing(shared, object),
      figure(gr->add_sprite({})),
      title(gr, {0, (setup.has_low_title ? 0.35 : 0.28) * cell_h}),
      state(object.state),
      is_walking_(setup.is_walking) {
  // The battle mark is asked for first, so that call is made even when the setup already wants a
  // fade.
  if (field.take_battle_mark(object.id) || setup.fades_in) fade_in();
}

void Traveller::stand(std::string_view sprite) { show_figure(fmt::format("battle.army.{}", sprite), {}); }

void Traveller::face(std::string_view set, const Facing& facing) {
  constexpr double scale = 0.65;
  show_figure(fmt::format("battle.{}.{}", set, facing.sprite_angle),
              {.scale = {scale * facing.mirror, scale}, .rotation = facing.tilt});
}

// An unchanged or unknown animation leaves the present one playing, but scale, rotation and hit
// area are still brought up to date.
void Traveller::show_figure(const std::string& animation, const Placement& placement) {
  if (const Animation* found = animation == animation_ ? nullptr : find_animation(animation)) {
    animation_ = animation;
    figure->set_sheet(sheet_of(*found));
    figure->play();
  }
  figure->set_scale(placement.scale);
  figure->set_rotation(placement.rotation);
  set_hit_area(figure->bounds().size());
}

void Traveller::walk_to(Point goal, Millis time, Action on_arrival, std::function<void(double)> on_step) {
  // A cancelled fade leaves the group half transparent, so full alpha is restored by hand.
  if (fade_out_.running()) {
    fade_out_.cancel();
    gr->set_alpha(1);
  }
  walk_.cancel();
  walk_ = gr->tween(
      {.time = time, .x = goal.x, .y = goal.y, .on_step = std::move(on_step), .on_complete = std::move(on_arrival)});
}

void Traveller::fade_away(Action on_gone) {
  // The callback holds its own handle to the group and does not touch the drawing.
  const auto end = [group = gr, on_gone = std::move(on_gone)] {
    call(on_gone);
    group->remove();
  };
  fade_out_ = gr->tween({.time = time_draw, .alpha = 0, .on_complete = end});
}

}  // namespace brisolt
