/*
 * Builds a message window in one of five layouts: plain text, text with pictures, scrolling text,
 * text with a price, or a lost-and-received pair. Each layout starts with the frame, which opens
 * the box, measures it and writes the title, then adds its own body and ends with the row of
 * buttons. The order matters, because the bodies and the buttons are placed by the width and
 * height that the frame has just stored. The pieces are also kept by name in `message`, where
 * later steps find them, until hiding resets it.
 */
#include "ui/boxes/svc_message.h"

#include "core/game.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

// Heights in the window, as shares of its height from its centre.
constexpr double title_line = -0.36;
constexpr double body_top = -0.22;
constexpr double body_floor = 0.3;
constexpr double button_line = 0.415;

/// Where the buttons of a row stand, as shares of the window's width from its centre.
std::vector<double> button_places(std::size_t count) {
  // A count of 0 or above 3 also gets the three places, so the caller has to bound its loop by
  // both sizes.
  if (count == 1) return {0};
  return count == 2 ? std::vector{-0.2, 0.21} : std::vector{-0.25, 0.0, 0.25};
}

}  // namespace

// Of the layouts, this one alone raises `tutorial_msg`, which `hide` lowers. With `y` set, three
// tenths of the text's height stand above its starting point; otherwise the text hangs from it.
void svcMessage::show(const Params& params) {
  draw_frame(params.title);
  tutorial_msg = true;

  const double top = params.is_top ? h_ * body_top : _H * -0.005;
  const double hang = params.y ? 0.3 : 0;
  const auto body = message.text["canvas"] = box_->add_text(
      params.text, {.size = w_ * params.text_size, .color = params.color, .width = w_ * 0.85, .align = params.align},
      {.y = top, .anchor = {0.5, hang}});
  // A long text rises towards the title before it shrinks.
  body->shrink_to_fit({.height = h_ * (body_floor - body_top)});
  // Moves the text up by what overshoots the floor, and never down. In a window 1000 high the
  // floor is at 300: a bottom at 340 gives -40, one at 250 gives 0. The shrinking comes first, as
  // the bottom depends on it; its limit of 520 is the room from -220 to 300, so a lifted text
  // stays below the title.
  body->move_by(0, std::min(h_ * body_floor - body->bounds().bottom, 0.0));

  draw_buttons(params.btn);
}

void svcMessage::img(const Illustrated& params) {
  draw_frame(params.title);
  // With pictures the text must end at the window's centre, which leaves the lower half to them.
  draw_body(params.text, params.align, params.color, params.img.empty() ? body_floor : 0);
  for (const Picture& picture : params.img) {
    if (picture.build_name.empty()) {
      box_->add_image(picture.file, {.x = picture.x, .y = h_ * 0.1, .scale = picture.scale});
    } else {
      draw_building(picture.build_name, picture.file)->set_x(0);
    }
  }
  draw_buttons(params.btn);
}

void svcMessage::scroll(const Scrolling& params) {
  draw_frame(params.title);
  const auto view = box_->add<ScrollView>({.size = {w_ * 0.9, h_ * 0.5}, .friction = 0.6}, {.y = h_ * 0.05});
  // The gap above the text narrows as the title grows: with `_H` at 1000, a title 20 high leaves
  // 5, and one of 25 or more leaves none.
  const double top = std::max(_H * 0.025 - message.text["title"]->height(), 0.0);
  message.text["canvas"] = view->content()->add_text(
      params.text, {.size = w_ * 0.04, .color = params.color, .width = w_ * 0.8, .align = params.align},
      {.x = view->width() / 2, .y = top, .anchor = anchor::top});
  for (const Picture& picture : params.img) {
    // Added to the scrolled content rather than to the box, so that the pictures travel with the
    // text.
    view->content()->add_image(picture.file, {.x = picture.x, .y = picture.y, .scale = picture.scale});
  }
  draw_buttons(params.btn);
}

void svcMessage::price(const Price& params) {
  draw_frame(params.title);
  draw_body(params.text, params.align, params.color, 0.08);

  const Align align = reading(params.align);
  const auto line = message.text["canvas2"] = box_->add_text(
      params.price.text, {.size = w_ * 0.04, .color = black, .width = w_ * 0.85, .align = align}, {.y = h_ * 0.15});

  // Without a positive, finite scale there is no icon, and `message.img` gets no "price" entry.
  if (params.price.scale > 0 && std::isfinite(params.price.scale)) {
    // The icon follows the price in the reading direction, wherever the alignment has put the words.
    const double words = line->text_size().width;
    const double slack = line->width() - words;
    // The words' own centre within the wider line. A line of 850 with 250 of words has a slack of
    // 600, so words at the left centre on -300.
    const double center = align == Align::center ? 0 : align == Align::left ? -slack / 2 : slack / 2;
    const auto icon = box_->add_image(params.price.img, {.y = line->y(), .scale = params.price.scale});
    // Half the words, then a gap that grows with them but keeps at least 0.15 of the icon's width
    // clear. For those 250 and an icon 40 wide it is 125 + max(32.5, 26) = 157.5, which puts the
    // icon at -142.5.
    const double reach = words / 2 + std::max(words * 0.13, icon->shown_width() * 0.65);
    icon->set_x(game.right_to_left() ? center - reach : center + reach);
    message.img["price"] = icon;
  }
  draw_buttons(params.btn);
}

void svcMessage::rece_lost(const Exchange& params) {
  draw_frame(params.title);
  // The first entry is what was lost, on the left, and the second what was received, in either
  // reading direction.
  draw_column(params.rece_lost[0], false);
  draw_column(params.rece_lost[1], true);
  draw_buttons(params.btn);
}

void svcMessage::hide() {
  message = {};
  tutorial_msg = false;
}

void svcMessage::open_box() {
  game.INPUT_TEXT.hide_input();
  add_backdrop(0.015, false)->set_color(white);
  // The group's origin is the screen's centre, so positions inside the box are offsets from the
  // window's middle.
  box_ = GR->add_group({.x = centerX, .y = centerY});
}

// Has to run before anything that reads `w_` or `h_`. The height comes from the picture once
// fitted to the width, so it keeps the picture's proportions.
void svcMessage::draw_frame(const std::string& title) {
  open_box();
  w_ = FULL_W * (IS_IPAD ? 0.67 : 0.97);
  const auto bg = message.img["bg"] = box_->add_image("interface/msg_box.png", {.fit_width = w_});
  h_ = bg->shown_height();

  const auto heading = message.text["title"] = box_->add_text(
      title + ":", {.size = w_ * 0.04, .color = black, .width = w_ * 0.85, .align = reading(Align::left)},
      {.y = h_ * title_line});
  heading->shrink_to_fit({.height = w_ * 0.075});
}

// `floor` is a share of the height from the centre, like `body_top`. A floor of 0.08 leaves the
// text 0.30 of the window's height before it shrinks.
Handle<Text> svcMessage::draw_body(const std::string& text, Align align, Color color, double floor) {
  const auto body = message.text["canvas"] =
      box_->add_text(text, {.size = w_ * 0.04, .color = color, .width = w_ * 0.85, .align = reading(align)},
                     {.y = h_ * body_top, .anchor = anchor::top});
  body->shrink_to_fit({.height = h_ * (floor - body_top)});
  return body;
}

void svcMessage::draw_buttons(const Choices& choices) {
  const auto places = button_places(choices.size());
  const Mirror mirror(game);
  const Size size{w_ * 0.28, w_ * 0.09};
  for (std::size_t i = 0; i < std::min(choices.size(), places.size()); ++i) {
    const Choice& choice = choices[i];
    // A choice that names no meaning gets one from its key: anything but "yes" cancels, "yes"
    // beside other choices confirms, and a lone "yes" is neutral.
    const ButtonMeaning meaning = choice.meaning.value_or(choice.key != "yes"  ? ButtonMeaning::cancel
                                                          : choices.size() > 1 ? ButtonMeaning::confirm
                                                                               : ButtonMeaning::neutral);
    const std::string face = box_button_face(meaning);
    // The first choice stands where reading begins.
    const Point at{mirror.offset(w_ * places[i]), h_ * button_line};
    const auto picture =
        box_->add_image(face, {.x = at.x, .y = at.y, .width = size.width, .height = size.height, .name = choice.key});
    const auto label = box_->add_text(choice.title, {.size = size.width * 0.135, .color = button_ink},
                                      {.x = at.x, .y = at.y, .name = choice.key + "_label"});
    label->shrink_to_fit({.width = size.width * 0.82});
    // Keys should differ within a box: with a repeated key both buttons are drawn, but `message`
    // keeps the later one.
    message.img[choice.key] = picture;
    message.text[choice.key] = label;
    on_choice(choice, picture, face, "interface/msg_btn_over.png");
  }
}

void svcMessage::on_choice(const Choice& choice, const Handle<Image>& picture, std::string face,
                           std::string pressed_face) {
  // The event is copied into the closure, since the press comes after the caller's parameters may
  // be gone. `enabled` is a function so that the click lock is read when asked, not when the
  // button is built.
  on_press(game, picture,
           {.action = [this, event = choice.event] { close_after(event); },
            .enabled = [this] { return order_click.free(); },
            .sound = "ui/click2.mp3",
            .pressed_alpha = 1,
            .on_look = [picture, face = std::move(face), pressed_face = std::move(pressed_face)](
                           bool pressed) { picture->set_picture(pressed ? pressed_face : face); }});
}

void svcMessage::draw_column(const Exchange::Column& column, bool received) {
  const double x = _H * (received ? 0.1 : -0.1);
  const auto heading =
      box_->add_text(column.title ? *column.title : game.TEXTS("craft", received ? "received" : "lost"),
                     {.size = w_ * 0.04, .color = black}, {.x = x, .y = _H * -0.04});
  const auto picture =
      box_->add_image(column.img, {.x = x, .y = heading->y() + _H * 0.055, .scale = column.size.value_or(_H * 0.0001)});
  // `coef` sets the figure's distance from the picture in picture heights: 0.5 with a picture 80
  // high puts it 40 lower.
  box_->add_text(Mirror(game).figure(column.count),
                 {.size = w_ * 0.045, .color = column.color.value_or(rgb(received ? 0x2a5305 : 0xff0000))},
                 {.x = x, .y = picture->y() + column.coef * picture->shown_height()});
}

// Left means the side where reading begins, so it turns to right in a right-to-left language.
// Centred text stays centred there, unless `PERSIAN_SIMULATION` is set, which sends every
// alignment to the right.
Align svcMessage::reading(Align align) const {
  if (!game.right_to_left()) return align;
  return align == Align::left || game.settings.PERSIAN_SIMULATION ? Align::right : align;
}

}  // namespace brisolt
