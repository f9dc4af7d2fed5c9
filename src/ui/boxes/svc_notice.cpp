/*
 * Builds small boxes inside the window's group: `show` makes a message that a touch or a timer
 * closes, and `question` makes a parchment with a row of buttons. Both start with `add_box`, which
 * hides the text input, can move the window into another group, lays the optional veil and returns
 * a group centred on the wanted point. The contents are then placed relative to that centre, with
 * sideways offsets passed through `Mirror`. A touch on a message or a press on a button ends in
 * `close_after` with the caller's action.
 */
#include "ui/boxes/svc_notice.h"

#include "core/game.h"
#include "engine/widgets/button.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/fitting.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

// `none` would fall to the error picture, but `show` asks for an icon only when the type is
// another one.
std::string icon_of(svcNotice::Type type) {
  switch (type) {
    case svcNotice::Type::complete: return "interface/tips/complete.png";
    case svcNotice::Type::warning: return "interface/tips/warning.png";
    default: return "interface/tips/error.png";
  }
}

/// Where the buttons of a row stand, as shares of the box's width from its centre.
std::vector<double> button_places(std::size_t count) {
  // Four places also answer for zero and for more than four; `add_choices` stops at the shorter
  // list, so a fifth choice is not shown.
  switch (count) {
    case 1: return {0};
    case 2: return {-0.25, 0.25};
    case 3: return {-0.33, 0, 0.33};
    default: return {-0.33, -0.11, 0.11, 0.33};
  }
}

}  // namespace

void svcNotice::show(const Params& params) {
  const auto box = add_box(params.block, params.group, params.position);
  const auto bg = box->add_image("interface/tips/msg_box.png", {.scale = _H * 0.00085});
  const auto dismiss = [this, event = params.event] { close_after(event); };
  (params.close_at_first_touch ? on_touch_down : on_touch_up)(bg, dismiss);

  // The type decides whether there is an icon at all: a custom `icon` with type `none` is not
  // drawn.
  const bool has_icon = params.type != Type::none;
  const Mirror mirror(game);
  if (has_icon) {
    box->add_image(params.icon.empty() ? icon_of(params.type) : params.icon,
                   {.x = mirror.offset(bg->shown_width() * -0.33),
                    .y = bg->shown_height() * 0.045,
                    .width = 74,
                    .height = 72,
                    .scale = _H * 0.0012});
  }

  // The text makes room for the icon: with `_H` at 1000 it is shifted by 50 beside one and by -10
  // without, before mirroring.
  const auto text = box->add_text(
      params.msg,
      {.font = font_dig, .size = _H * 0.022, .color = black, .width = bg->shown_width() * 0.65, .align = Align::center},
      {.x = mirror.offset((has_icon ? _H * 0.06 : 0) - _H * 0.01), .y = _H * 0.007});
  text->shrink_to_fit({.height = bg->shown_height() * 0.7});
  keep_on_screen(game, box);

  // Closing by time does not run `event`. The test is for a value being present, so a time of 0
  // counts too.
  if (params.time) scope.after(*params.time, [this] { close(); });
}

void svcNotice::question(const Question& params) {
  const Size size{params.width.value_or(_W * 0.8), params.height.value_or(_H * 0.25)};
  const auto box = add_box(params.block, params.group, params.position);
  const auto bg = box->add_image("interface/msg_box.png", {.width = size.width * 1.1, .height = size.height * 0.7});
  // Keeps a touch between the buttons from reaching what lies behind, such as the veil.
  bg->swallow_touches();
  add_choices(box, params.btn, size);

  const auto add_words = [&](const std::string& text, const char* face, Size room, double y) {
    const TextStyle style{
        .font = face, .size = _H * 0.022, .color = black, .width = room.width, .align = Align::center};
    box->add<ShadowedText>({.text = text, .style = style, .offset = {-5, 3}, .shadow = white}, {.y = y})
        ->shrink_to_fit({.height = room.height});
  };
  // The caption stands on the picture's heading strip, and the question keeps to the parchment below it.
  add_words(params.txt_c, font_title, {size.width * 0.9, bg->height() * 0.17}, bg->height() * -0.36);
  // In heights of the picture, the caption takes -0.445 to -0.275 and the question -0.25 to 0.29,
  // so the two cannot overlap.
  add_words(params.txt_q, font, {size.width * 0.96, bg->height() * 0.54}, bg->height() * 0.02);

  // A box put into another group appears at full size, even when a time is given.
  if (params.time_enter && !params.group) {
    box->set_scale(0.1);
    box->tween({.time = *params.time_enter, .scale = 1});
  }
}

// Takes its own copy, so the type can be set without touching the caller's params; a type given
// there is overridden.
void svcNotice::show_as(Type type, Params params) {
  params.type = type;
  show(params);
}

Handle<Group> svcNotice::add_box(bool block, const Handle<Group>& parent, std::optional<Point> position) {
  game.INPUT_TEXT.hide_input();
  if (parent) {
    parent->insert(GR);
    // A box that went with its parent must not hold the key, or no notice could open again.
    scope.each_frame([this] {
      if (!GR) close();
    });
  }
  // Laid before the box's group is added, so that it stays behind the box.
  if (block) add_backdrop(0.4);

  const Point center = position.value_or(Point{centerX, centerY});
  return GR->add_group({.x = center.x, .y = center.y});
}

void svcNotice::add_choices(const Handle<Group>& box, const std::vector<Choice>& choices, Size size) {
  const auto places = button_places(choices.size());
  // The first choice stands where reading begins.
  const Mirror mirror(game);
  for (std::size_t i = 0; i < std::min(choices.size(), places.size()); ++i) {
    // Position decides the meaning: a lone button is neutral, the second of several confirms and
    // the others cancel. Callers must put the confirming choice second.
    const ButtonMeaning meaning = choices.size() == 1 ? ButtonMeaning::neutral
                                  : i == 1            ? ButtonMeaning::confirm
                                                      : ButtonMeaning::cancel;
    // Buttons narrow as their number grows: at a width of 900, two are 300 wide and stand at -225
    // and 225, which leaves 150 between them.
    box->add<Button>({.picture = box_button_face(meaning),
                      .pressed_picture = "interface/msg_btn_over.png",
                      .size = Size{size.width / static_cast<double>(choices.size() + 1), _H * 0.045},
                      .label = choices[i].capt,
                      .label_style = {.font = font_title, .size = _H * 0.022, .color = button_ink},
                      .pressed_label_color = choices[i].over,
                      .on_press = [this, func = choices[i].func] { close_after(func); }},
                     {.x = mirror.offset(size.width * places[i]), .y = size.height * 0.29});
  }
}

}  // namespace brisolt
