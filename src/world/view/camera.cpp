/*
 * Turns a shot into the position and scale of the layer, and reads the layer back to convert
 * points. The layer itself holds the current view; only the final zoom of a glide is kept apart.
 */
#include "world/view/camera.h"

#include "engine/scene/group.h"

namespace brisolt {
namespace {

// Solves on_screen = corner + on_map * zoom: map point (100, 50) at screen point (300, 200) with
// zoom 2 puts the corner at (100, 100).
Point corner_of(const Camera::Shot& shot) { return shot.on_screen - shot.on_map * shot.zoom; }

}  // namespace

// `to_map` and `to_screen` use the scale of the moment even in a glide, so call `stop` before
// `shot_at` if point and zoom must agree.
double Camera::zoom() const { return glide_.running() ? glide_zoom_ : setup_.layer->scale().x; }

Point Camera::to_map(Point on_screen) const { return (on_screen - setup_.layer->position()) / setup_.layer->scale().x; }

Point Camera::to_screen(Point on_map) const { return setup_.layer->position() + on_map * setup_.layer->scale().x; }

void Camera::jump(const Shot& shot) {
  stop();
  const auto [left, top] = corner_of(shot);
  const Bounds map{left, top, left + setup_.extent.width * shot.zoom, top + setup_.extent.height * shot.zoom};
  setup_.layer->set_scale(shot.zoom);
  setup_.layer->set_position(corner_covering(map, setup_.cover(shot.zoom)));
}

void Camera::glide(const Shot& shot, Millis time, Action on_arrival) {
  stop();
  // The corner is used as it is: unlike `jump`, a glide is not held to the map's borders.
  const auto [x, y] = corner_of(shot);
  glide_zoom_ = shot.zoom;
  glide_ =
      setup_.layer->tween({.time = time, .x = x, .y = y, .scale = shot.zoom, .on_complete = std::move(on_arrival)});
}

}  // namespace brisolt
