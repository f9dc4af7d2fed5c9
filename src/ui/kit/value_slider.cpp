#include "ui/kit/value_slider.h"

#include <algorithm>
#include <cmath>

namespace brisolt {

ValueSlider::ValueSlider(Stage& stage, Options options, double default_width)
    : Group(stage), options_(std::move(options)), track_width_(options_.width.value_or(default_width)) {
  options_.total = std::max(options_.total, options_.minimum);
  const Size track{track_width_, options_.height.value_or(track_width_ * 0.025)};
  const double round = options_.round.value_or(track.height * 0.4);
  const double radius = track.height * 1.5;

  gr = add_group();
  gr->add_rect(track, {.fill = options_.colors.background, .corner_radius = round});
  gui.fill = gr->add_rect(track, {.fill = options_.colors.fill, .corner_radius = round},
                          {.x = -track.width / 2, .anchor = anchor::left});
  add_knob(radius);

  const TextStyle label{.font = options_.font, .size = track.height * 2.5, .color = options_.colors.text};
  gui.cur = gui.knob->add_text(with_units(options_.value), label, {.y = -1.2 * radius, .anchor = anchor::bottom});
  const auto total = gr->add_text(with_units(options_.total), label, {.x = track.width / 2, .anchor = anchor::right});
  total->set_y(track.height + total->height() * 0.6);

  // Centred once, so that the track stands still while the label travels beyond its ends.
  gr->set_y(-gr->bounds().center().y);
  set(options_.value);
}

void ValueSlider::add_knob(double radius) {
  gui.knob = gr->add_group();
  gui.knob->add_circle(radius, {.fill = options_.colors.shadow}, {.y = radius * 0.2, .alpha = 0.3});
  const auto plate = gui.knob->add_circle(radius, {.fill = options_.colors.plate}, {.name = "plate"});
  plate->swallow_touches();
  plate->set_keeps_drag(true);
  plate->on_touch([this](const Touch& touch) {
    drag(touch);
    return true;
  });
}

void ValueSlider::set(std::int64_t value) {
  options_.value = std::clamp(value, options_.minimum, options_.total);
  const double share = span() > 0 ? static_cast<double>(options_.value - options_.minimum) / span() : 1;
  gui.fill->set_width(track_width_ * share);
  gui.knob->set_x(track_width_ * (share - 0.5));
  gui.cur->set_text(with_units(options_.value));
}

void ValueSlider::drag(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    touch.target->take_focus(touch.finger);
    knob_x_at_touch_ = gui.knob->x();
  } else if (touch.phase == TouchPhase::moved && touch.target->has_focus(touch.finger) && track_width_ > 0) {
    const double x = knob_x_at_touch_ + to_local(touch.position).x - to_local(touch.start).x;
    set(options_.total - std::llround(std::clamp(0.5 - x / track_width_, 0.0, 1.0) * span()));
  }
}

std::string ValueSlider::with_units(std::int64_t value) const { return std::to_string(value) + " " + options_.units; }

}  // namespace brisolt
