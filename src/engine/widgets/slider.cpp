/*
 * Maps a finger's place along a line to a whole value from 0 to 100 and puts the knob where that
 * value belongs. The knob therefore moves in steps of a hundredth of the width.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace brisolt {
namespace {

constexpr int full = 100;

}  // namespace

Slider::Slider() = default;

Slider::Slider(Stage& stage, Options options) : Control(stage), options_(std::move(options)) {
  const Size knob = options_.knob_size;
  // The knob's centre travels the full width, so half a knob is added at either end.
  set_fixed_size({options_.width + knob.width, knob.height});
  knob_ = add_image(options_.knob_picture, {.width = knob.width, .height = knob.height});
  set_keeps_drag(true);
  set_value(options_.value);
}

int Slider::value() const { return options_.value; }

void Slider::set_value(int value) {
  options_.value = std::clamp(value, 0, full);
  // The line is centred on 0: with a width of 200, a value of 75 gives 50.
  knob_->set_x(options_.width * (static_cast<double>(options_.value) / full - 0.5));
}

// A finger on the knob drags it from where it is; one beside it fetches it.
void Slider::handle_touch(const Touch& touch) {
  const double x = to_local(touch.position).x;
  if (touch.phase == TouchPhase::began) {
    take_focus(touch.finger);
    grip_offset_ = std::abs(x - knob_->x()) <= options_.knob_size.width / 2 ? x - knob_->x() : 0;
  } else if (!has_focus(touch.finger) && !touch.taken_over) {
    return;
  }

  if (touch.phase != TouchPhase::cancelled && options_.width > 0) {
    const double share = std::clamp((x - grip_offset_) / options_.width + 0.5, 0.0, 1.0);
    set_value(static_cast<int>(std::lround(share * full)));
  }
  call(options_.on_change, value(), touch.phase);
}

}  // namespace brisolt
