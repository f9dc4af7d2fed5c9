/*
 * Draws a picture with a label fitted to its face, and changes both with the pressed state. The
 * options stay the source for pictures and callbacks, so they can be replaced at any time, even
 * during a press.
 */
#include "engine/widgets/button.h"

namespace brisolt {
namespace {

constexpr double dimming = 0.7;

// Alpha is kept, so a translucent face does not become fainter when pressed.
Color dimmed(Color color) { return {color.r * dimming, color.g * dimming, color.b * dimming, color.a}; }

}  // namespace

Button::Button() = default;

Button::Button(Stage& stage, Options options) : Pressable(stage), options_(std::move(options)) {
  face_ = add_image(options_.picture);
  if (options_.size) face_->set_size(*options_.size);
  label_ = add_text(options_.label, options_.label_style, {.x = options_.label_offset.x, .y = options_.label_offset.y});
  // Measured from the face as shown, so the size has to be set before this.
  const Bounds room = label_room();
  label_->shrink_to_fit({room.width(), room.height()});
}

Handle<Text> Button::label() const { return label_; }

Handle<Image> Button::face() const { return face_; }

Bounds Button::label_room() const {
  const Bounds shown = face_->bounds();
  Size picture = face_->picture_size();
  // Without a usable picture size, NaN included, the shown size stands in and the face counts as
  // unstretched.
  if (!(picture.width > 0 && picture.height > 0)) picture = {shown.width(), shown.height()};
  // A picture of 200 by 100 without a surround has a margin of 11, a face 78 high and room 139
  // wide. Shown at 400 by 100, that becomes 278 by 78.
  const auto [width, height] = button_face::label_room(picture.width, picture.height, options_.surround);
  // The face stretches with the picture.
  const double across = width * shown.width() / picture.width, down = height * shown.height() / picture.height;
  const Point centre{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
  return {centre.x - across / 2, centre.y - down / 2, centre.x + across / 2, centre.y + down / 2};
}

void Button::set_pictures(std::string picture, std::string pressed_picture) {
  options_.picture = std::move(picture);
  options_.pressed_picture = std::move(pressed_picture);
  const bool shows_second = looks_pressed() && !options_.pressed_picture.empty();
  face_->set_picture(shows_second ? options_.pressed_picture : options_.picture);
}

void Button::on_press(Action action) { options_.on_press = std::move(action); }

void Button::on_release(Action action) { options_.on_release = std::move(action); }

void Button::update_look() {
  // The arguments are copied, so this leaves the options as they are and only picks the picture
  // for the present state.
  set_pictures(options_.picture, options_.pressed_picture);
  if (looks_pressed()) {
    // Taken before the face is dimmed below, so that the release brings back the colours from just
    // before the press.
    resting_face_color_ = face_->color();
    resting_label_color_ = label_->color();
  }
  const bool dims = looks_pressed() && options_.pressed_picture.empty();
  face_->set_color(dims ? dimmed(resting_face_color_) : resting_face_color_);
  if (options_.pressed_label_color) {
    label_->set_color(looks_pressed() ? *options_.pressed_label_color : resting_label_color_);
  }
}

void Button::pressed() { call(options_.on_press); }

void Button::released() { call(options_.on_release); }

}  // namespace brisolt
