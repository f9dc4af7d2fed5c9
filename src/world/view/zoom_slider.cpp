/*
 * Ties a slider's knob to a camera's zoom in both directions, with the knob's place read as a
 * percentage of the camera's zoom range. A drag moves the camera about the pivot, and `update`
 * moves the knob after the camera.
 */
#include "world/view/zoom_slider.h"

#include "core/game.h"
#include "core/lib_platform_info.h"
#include "engine/widgets/slider.h"

namespace brisolt {

ZoomSlider::ZoomSlider(Game& owner, Camera& camera, Setup setup)
    : Component(owner), camera_(camera), setup_(std::move(setup)) {
  if (!game.pInfo.is_simulator) return;
  const auto [x, y] = setup_.place;
  const auto canvas =
      setup_.parent->add_image("interface/canvas_zoom.png", {.x = x, .y = y, .scale = {_H * 0.00035, _H * 0.0003}});
  slider_ = setup_.parent->add<Slider>({.width = canvas->shown_width(),
                                        .knob_picture = "interface/zoom.png",
                                        .knob_size = {_H * 0.04, _H * 0.04},
                                        .on_change = std::bind_front(&ZoomSlider::slide, this)},
                                       {.x = x, .y = y, .name = "zoom_slider"});
}

void ZoomSlider::update() { slider_->set_value(camera_.range().percent_of(camera_.zoom())); }

void ZoomSlider::slide(int percent, TouchPhase phase) {
  // A drag while disabled only sends the knob back to the camera's zoom, and neither callback
  // runs.
  if (setup_.enabled && !setup_.enabled()) return update();
  if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) return call(setup_.on_end);

  // The shot is taken at the pivot and only its zoom is changed.
  Camera::Shot shot = camera_.shot_at(setup_.pivot);
  shot.zoom = camera_.range().at_percent(percent);
  camera_.jump(shot);
  call(setup_.on_move);
}

}  // namespace brisolt
