/*
 * Draws a track, its fill, a knob and two labels, and keeps them in step with one whole number.
 * Everything goes through `set`, which clamps the value and then places the fill, knob and label
 * from it; a drag merely works out a new value and hands it over.
 */
#include "ui/kit/value_slider.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/number_texts.h"
#include "engine/scene/stage.h"
#include "engine/widgets/nine_patch.h"

namespace brisolt {
namespace {

constexpr auto groove = "interface/nine/groove";
constexpr auto liquid = "interface/nine/liquid";

}  // namespace

ValueSlider::ValueSlider(Stage& stage, Options options, double default_width)
    : Group(stage), options_(std::move(options)), track_width_(options_.width.value_or(default_width)) {
  // Keeps the range in order, which the clamp in `set` requires.
  options_.total = std::max(options_.total, options_.minimum);
  const Size track{track_width_, options_.height.value_or(track_width_ * 0.025)};
  const double round = options_.round.value_or(track.height * 0.4);
  const double radius = track.height * 1.5;

  gr = add_group();
  // A groove with liquid in it, painted pale and tinted with the slider's colours; corners as round as asked.
  corner_ = round;
  track_height_ = track.height;
  tint_nine_patch(add_nine_patch(gr, {groove, round}, track), options_.colors.background);
  gui.fill = add_nine_patch(gr, {liquid, round}, track);
  tint_nine_patch(gui.fill, options_.colors.fill);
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
  const auto plate =
      gui.knob->add_image("interface/slider_knob.png", {.width = 2 * radius, .height = 2 * radius, .name = "plate"});
  plate->set_color(options_.colors.plate);
  plate->swallow_touches();
  plate->make_roomy();
  plate->set_keeps_drag(true);
  plate->on_touch([this](const Touch& touch) {
    drag(touch);
    return true;
  });
}

void ValueSlider::set(std::int64_t value) {
  options_.value = std::clamp(value, options_.minimum, options_.total);
  // An empty range counts as full, which avoids dividing by zero.
  const double share = span() > 0 ? static_cast<double>(options_.value - options_.minimum) / span() : 1;
  const double filled = track_width_ * share;
  resize_nine_patch(gui.fill, corner_, {filled, track_height_});
  // Shifts the fill so that its left end stays at the track's. On a track 400 wide at 75 of 0 to
  // 100, the fill is 300 wide at x -50, and the knob is at x 100.
  gui.fill->set_x((filled - track_width_) / 2);
  gui.knob->set_x(track_width_ * (share - 0.5));
  gui.cur->set_text(with_units(options_.value));
}

void ValueSlider::drag(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    touch.target->take_focus(touch.finger);
    // Measuring from where the knob stood means that touching it off centre does not make it jump,
    // and rounding to whole values does not build up during the drag.
    knob_x_at_touch_ = gui.knob->x();
  } else if (touch.phase == TouchPhase::moved && touch.target->has_focus(touch.finger) && track_width_ > 0) {
    const double x = knob_x_at_touch_ + to_local(touch.position).x - to_local(touch.start).x;
    set(options_.total - std::llround(std::clamp(0.5 - x / track_width_, 0.0, 1.0) * span()));
  }
}

std::string ValueSlider::with_units(std::int64_t value) const {
  const std::string figure = std::to_string(value);
  if (options_.units.empty()) return figure + " ";
  return figure + " " + options_.units;
}

}  // namespace brisolt
