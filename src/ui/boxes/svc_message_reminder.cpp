// The message box's layout with a look of its own: yellow, under a red title strip.

#include "core/game.h"
#include "engine/scene/group.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/fitting.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"

namespace brisolt {
namespace {

/// Where the buttons of a row stand, as shares of `_H` from the window's centre.
std::vector<double> button_places(std::size_t count, bool little_big) {
  // `little_big` matters only for two buttons. A count of zero, or above three, gets the three
  // places, and the caller's loop stops at the shorter of the two lists.
  if (count == 1) return {0};
  const double apart = little_big ? 0.078 : 0.11;
  return count == 2 ? std::vector{-apart, apart} : std::vector{-0.16, 0.0, 0.16};
}

}  // namespace

void svcMessage::new_show(const Illustrated& params) {
  open_box();
  const double scale = _H * 0.00066;
  const auto bg = message.img["bg"] = box_->add_image("interface/new_message/textbox_yellow.png", {.scale = scale});
  // `draw_reminder_button` reads `h_`, so the size has to be stored before any button is drawn.
  w_ = bg->shown_width();
  h_ = bg->shown_height();
  const auto strip = message.img["bg_title"] =
      box_->add_image("interface/new_message/title_bg_red.png", {.y = _H * 0.038 - h_ / 2, .scale = scale});

  const double width = w_ - _H * 0.08;
  const auto title = message.text["title"] = box_->add_text(
      params.title + ":", {.size = _H * 0.025, .width = width, .align = Align::center}, {.y = strip->y()});
  // Taken before the title is shrunk, so a title that wraps to more lines starts the body higher.
  // With `_H` at 1000 and a title 30 high, this is -145.
  const double top = -(title->height() + _H * 0.115);
  title->shrink_to_fit({strip->shown_width() * 0.8, strip->shown_height() * 0.8});

  // The lower of the two limits wins, so the body never begins less than 0.012 of `_H` below the
  // strip.
  const auto body = message.text["canvas"] = box_->add_text(
      params.text, {.size = _H * 0.022, .color = params.color, .width = width, .align = reading(params.align)},
      {.y = std::max(top, strip->bounds().bottom + _H * 0.012), .anchor = anchor::top});
  // Leaves 0.09 of `_H` at the bottom for the buttons: with `_H` at 1000, a box 400 high and the
  // body starting at -145, the text may be 200 - 90 + 145 = 255 high.
  body->shrink_to_fit({.height = h_ / 2 - _H * 0.09 - body->y()});

  // Offsets and scale are used as given; unlike the buttons, the pictures are not mirrored.
  for (const Picture& picture : params.img) {
    box_->add_image(picture.file, {.x = picture.x, .y = picture.y, .scale = picture.scale});
  }
  const auto places = button_places(params.btn.size(), params.little_big);
  for (std::size_t i = 0; i < std::min(params.btn.size(), places.size()); ++i) {
    draw_reminder_button(params.btn[i], Mirror(game).offset(_H * places[i]), params.little_big, i == 0);
  }
  keep_on_screen(game, box_);
}

void svcMessage::draw_reminder_button(const Choice& choice, double x, bool little_big, bool first) {
  static constexpr auto face = "interface/new_message/message_box_btn.png";

  const double scale = _H * (little_big && first ? 0.001 : 0.00083);
  const auto picture = box_->add_image(face, {.x = x, .scale = scale, .name = choice.key});
  const double drop = !little_big ? 0.003 : first ? 0.009 : -0.002;
  // Measured from the box's lower edge: with `_H` at 1000, a box 400 high and a plain button 60
  // high, y is 200 - 60 + 3 = 143.
  picture->set_y(std::floor(h_ / 2 - picture->shown_height() + _H * drop));

  Handle<Text> label;
  if (little_big) {
    label = box_->add_text(
        choice.title, {.font = font_title, .size = _H * (first ? 0.028 : 0.021), .color = rgb(first ? 0 : 0x262626)},
        {.x = x + _H * 0.003, .y = picture->y() + _H * 0.0025});
  } else {
    // Moved before the label is made, because the label takes its y from the picture.
    picture->move_by(0, choice.button_y);
    label = box_->add_text(
        choice.title, {.size = choice.title_size.value_or(_H * 0.022), .color = button_ink},
        {.x = x + picture->shown_width() * 0.035 + choice.title_x, .y = picture->y(), .alpha = choice.alpha});
    // Applied after the label is placed, so the choice's scale changes neither the label's offset
    // nor its starting size, only the width it must fit below.
    picture->set_scale(scale * choice.scale);
    picture->set_alpha(choice.alpha);
  }
  label->shrink_to_fit({.width = picture->shown_width() * 0.78});
  label->set_name(choice.key + "_label");
  message.img[choice.key] = picture;
  message.text[choice.key] = label;
  on_choice(choice, picture, face, "interface/new_message/message_box_btn_hit.png");
}

}  // namespace brisolt
