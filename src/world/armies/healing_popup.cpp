/*
 * Stacks a button for each of the potions 1 and 2 that heals, and later plays a fill over the
 * potion in use. The constructor works upward from y = 0: each button returns its top edge, and
 * the next one starts a hundredth of `_H` above it. Stock counts are read while the buttons are
 * built, so a later change does not alter their captions.
 */
#include "world/armies/healing_popup.h"

#include "core/game.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "ui/kit/press.h"

namespace brisolt {

HealingPopup::HealingPopup(Stage& stage, Game& game, const Options& options) : Group(stage) {
  double bottom = 0;
  for (const ItemId potion : {1, 2}) {
    if (game.REFERENCE.items.of(potion).heals())
      bottom = add_button(game, potion, bottom, options) - game.metrics._H * 0.01;
  }
}

// Every part is sized from the shown width of the picture, so that is made first. With `bottom` 0
// and a picture of 100 by 100, the plate spans -40 to 0, the picture is centred at -90, and the
// frame, 110 high, returns a top of -145.
double HealingPopup::add_button(Game& game, ItemId item, double bottom, const Options& options) {
  const double _H = game.metrics._H;
  const std::string name = game.REFERENCE.items.of(item).nameId;
  const Amount count = game.CONFIG.items.items.of(item);

  const auto frame = add_image("items/frame.png", {.alpha = 0.8});
  frame->set_color(count > 0 ? grey(0.5) : rgb(0xff0000));
  const auto face = add_group();
  const auto picture = face->add_image("items/" + name + ".png", {.scale = _H * 0.00032, .name = name});
  const double side = picture->shown_width();

  const auto plate =
      face->add_rect({side, side * 0.4}, {.fill = grey(0.8), .corner_radius = side * 0.08}, {.y = bottom - side * 0.2});
  face->add_text(count > 0 ? std::to_string(count) : game.TEXTS("arms.buy"),
                 {.size = 60 * _H * 0.0003, .color = count > 0 ? black : rgb(0x3b0000)}, {.y = plate->y()})
      ->shrink_to_fit({.width = side * 0.92});
  picture->set_y(bottom - plate->height() - picture->shown_height() / 2);
  frame->set_size({side * 1.1, picture->shown_height() * 1.1});
  frame->set_y(picture->y());

  // The anchor is at the bottom edge so that stretching the height makes the fill rise; from the
  // middle it would grow both ways.
  const auto fill = add_rect(frame->size(), {.fill = grey(0.8, 0.5)},
                             {.y = frame->bounds().bottom, .anchor = anchor::bottom, .visible = false});
  buttons_[item] = {picture, fill};
  // `on_choice` is copied into the action, because `options` is a reference that may be gone by
  // the time of a press.
  on_press(game, face,
           {.action = [item, on_choice = options.on_choice] { on_choice(item); },
            .enabled = options.enabled,
            .pressed_alpha = 0.7});
  return frame->bounds().top;
}

void HealingPopup::show_use(ItemId item, Millis time) {
  const auto fill = buttons_.of(item).fill;
  fill->set_visible(true);
  // Starting from zero height lets a second use fill from empty again, as the tween before it
  // ended at full height.
  fill->set_scale_y(0);
  fill->tween({.time = time, .scale_y = 1, .on_complete = [fill] { fill->set_visible(false); }});
}

}  // namespace brisolt
