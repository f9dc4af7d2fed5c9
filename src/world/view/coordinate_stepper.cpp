/*
 * Changes a number by single steps on short presses and by a fast run of steps on long ones.
 * `press` handles the touches of both buttons and arms `hold_delay_`, which in turn starts
 * `repeat_`; each step goes through `apply`, which keeps the value in range and brings the text
 * and the buttons into line with it.
 */
#include "world/view/coordinate_stepper.h"

#include "ui/kit/look.h"

namespace brisolt {
namespace {

constexpr Millis hold_time = 500;
constexpr Millis repeat_period = 10;
constexpr double resting_alpha = 0.8;
constexpr double font_size = 64;
/// Keeps the equals sign to the right of its letter in a language that reads from the right.
constexpr const char* left_to_right_mark = "\u200e";

}  // namespace

CoordinateStepper::CoordinateStepper(Stage& stage, Options options) : Group(stage), options_(std::move(options)) {
  add_text(options_.axis + " = " + left_to_right_mark, {.size = font_size, .color = colors::gold}, {.x = -255});
  text_ = add_text(std::to_string(options_.value), {.font = font_dig, .size = font_size}, {.x = -85});
  minus_ = add_button("minus", -1, 110);
  plus_ = add_button("plus", +1, 250);
}

Handle<Image> CoordinateStepper::add_button(const std::string& kind, int step, double x) {
  auto button = add_image("interface/pos_control/btn_" + kind + ".png",
                          {.x = x, .alpha = resting_alpha, .name = options_.axis + "_" + kind});
  button->on_touch([this, step](const Touch& touch) {
    press(touch, step);
    return true;
  });
  return button;
}

void CoordinateStepper::press(const Touch& touch, int step) {
  const Handle<>& button = touch.target;
  if (touch.phase == TouchPhase::began) {
    button->set_alpha(1);
    button->take_focus(touch.finger);
    stop_repeating();
    // After the first 500 ms the value moves every 10 ms, so a hold from 1 to 480 takes a little
    // over five seconds.
    hold_delay_ = scope().after(
        hold_time, [this, step] { repeat_ = scope().every(repeat_period, [this, step] { apply(step); }); });
  } else if (touch.is_over() && (touch.taken_over || button->has_focus(touch.finger))) {
    button->set_alpha(resting_alpha);
    // Only a release before the repeat began makes a single step. This must be asked before
    // `stop_repeating`, or each long hold would end with one step too many.
    if (!repeat_.running() && !touch.taken_over) apply(step);
    stop_repeating();
  }
}

void CoordinateStepper::stop_repeating() {
  hold_delay_.cancel();
  repeat_.cancel();
}

void CoordinateStepper::apply(int step) {
  int& value = options_.value;
  // `last` must be at least 1, since `std::clamp` needs ordered limits.
  value = std::clamp(value + step, 1, options_.last);
  // At the limit the timer would go on without effect. Going from 479 to a `last` of 480 stops it
  // and hides the plus button.
  if (value == (step > 0 ? options_.last : 1)) stop_repeating();
  minus_->set_visible(value > 1);
  plus_->set_visible(value < options_.last);
  text_->set_text(std::to_string(value));
}

}  // namespace brisolt
