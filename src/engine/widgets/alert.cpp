/*
 * Builds a card in the middle of the screen, on top of a veil, and waits for one answer. The
 * contents are stacked from the top down, and the card's background comes last because its height
 * depends on them. Buttons and keys both end in `choose`, which removes the alert and then reports
 * the button's index.
 */
#include "engine/widgets/alert.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/widgets/pressable.h"
#include "engine/widgets/veil.h"

namespace brisolt {
namespace {

constexpr Color paper = rgb(0xf6f3ec);
constexpr Color key_color = rgb(0x495669);
constexpr Color pressed_key_color = rgb(0x2b3545);

class AlertButton : public Pressable {
 public:
  AlertButton(Stage& stage, const Alert::Look& look, const std::string& label, Size size, Action action)
      : Pressable(stage), action_(std::move(action)) {
    // The pictures are used only as a pair; with just one of them the key is a plain rectangle
    // that changes colour.
    if (look.key && look.key_pressed) {
      face_ = add_nine_patch(Handle<Group>(*this), look.key, size);
      pressed_face_ = add_nine_patch(Handle<Group>(*this), look.key_pressed, size, {.visible = false});
    } else {
      plate_ = add_rect(size, {.fill = key_color, .corner_radius = size.height / 5});
    }
    add_text(label, {.size = size.height * 0.42, .color = look.key_ink})
        ->shrink_to_fit({size.width * 0.9, size.height});
  }

 private:
  void update_look() override {
    plate_->set_color(looks_pressed() ? pressed_key_color : key_color);
    face_->set_visible(!looks_pressed());
    pressed_face_->set_visible(looks_pressed());
  }
  void released() override { call(action_); }

  Handle<Rect> plate_;
  Handle<Group> face_;
  Handle<Group> pressed_face_;
  Action action_;
};

}  // namespace

Alert::Alert(Stage& stage, Options options) : Control(stage), options_(std::move(options)) {
  // An alert without buttons would leave nothing to press, so it gets one, with index 0.
  if (options_.buttons.empty()) options_.buttons = {"OK"};
  const Size screen = engine().settings.content;
  add_veil(*this, screen);
  const auto card = add_group({.x = screen.width / 2, .y = screen.height / 2});
  card->set_anchor_children(true);
  draw_card(card, screen);
  take_keyboard();
}

void Alert::draw_card(const Handle<Group>& card, Size screen) {
  // All measures of the card follow from this one. On a screen of 1080 by 1920 it is 40, which
  // makes the column 760 wide.
  const double unit = std::min(screen.width, screen.height) / 27;
  const double width = 19 * unit;
  double y = 1.2 * unit;
  // `y` is where the next node's top edge goes. The node must have its final size by now, since
  // its height moves `y` on; hence texts are shrunk before they are stacked.
  const auto stack = [&](const Handle<>& node, double gap) {
    node->place({.y = y, .anchor = anchor::top, .name = node->name()});
    y += node->height() + gap;
  };
  const auto paragraph = [&](const std::string& text, double size) {
    if (text.empty()) return;
    const auto node =
        card->add_text(text, {.size = size, .color = options_.look.ink, .width = width, .align = Align::center});
    node->shrink_to_fit({0, screen.height / 2});
    stack(node, unit);
  };

  paragraph(options_.title, 1.3 * unit);
  paragraph(options_.message, unit);
  for (int i = 0; const std::string& label : options_.buttons) {
    const Size size{width, 2.6 * unit};
    // The index is captured by value, so each button reports its own place in the list.
    stack(card->emplace<AlertButton>({.name = label}, options_.look, label, size,
                                     [this, button = i++] { choose(button); }),
          unit / 2);
  }
  // `y` still includes the half unit after the last button, so 0.7 more makes a margin of 1.2
  // units below, the same as above and at the sides.
  const Size outline{width + 2.4 * unit, y + 0.7 * unit};
  if (options_.look.card) {
    add_nine_patch(card, options_.look.card, outline, {.y = outline.height / 2})->to_back();
  } else {
    card->add_rect(outline, {.fill = paper, .corner_radius = unit}, {.anchor = anchor::top})->to_back();
  }
}

// A key can only stand for a button when there is no choice to make.
bool Alert::handle_key(const KeyEvent& event) {
  if (event.key != Key::back && event.key != Key::enter) return false;
  // Answers on the release of a press that was seen here. The flag is updated only afterwards, as
  // it must still tell of the event before this one.
  if (!event.down && key_is_down_ && options_.buttons.size() == 1) choose(0);
  key_is_down_ = event.down;
  // Reported as handled even when several buttons leave the key without an effect.
  return true;
}

void Alert::choose(int button) {
  remove();
  call(options_.on_choice, button);
}

}  // namespace brisolt
