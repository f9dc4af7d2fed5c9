/*
 * Builds the greeting as one group on the boxes layer: a veil that fades in, and above it a card
 * with a title, a scrolling text and a button. The pieces on the card are placed from its centre
 * and sized from the desk picture as shown, so the desk's scale carries the others along. The
 * button removes the same group that the caller gets back, and then reports the tutorial's start.
 */
#include "app/welcome_window.h"

#include "account/lib_attribution_analytics.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/press.h"
#include "ui/kit/veil.h"

namespace brisolt {

Handle<Group> draw_welcome_window(Game& game) {
  const Metrics& screen = game.metrics;
  // Over a card that comes up meanwhile, as over everything but the story that is told after it.
  const auto window = game.SCENES.layer(Layer::boxes)->add_group({.name = "welcome"});
  add_veil(game, window, 0)->tween({.time = 2000, .alpha = 0.7});

  const auto box = window->add_group({screen.centerX, screen.centerY});
  const auto desk = box->add_image("interface/new_message/textbox_yellow.png",
                                   {.scale = screen.FULL_W * (screen.IS_IPAD ? 0.0008 : 0.0011)});
  const double width = desk->shown_width();
  const double height = desk->shown_height();

  const auto plate =
      box->add_image("interface/new_message/title_bg_red.png", {.y = height * -0.4, .scale = width * 0.0015});
  // Half the plate's shown height serves as the letter size for the title, the body and the
  // button.
  const double size = plate->shown_height() / 2;
  box->add_text(game.TEXTS("desk_first_run.beginnig") + "!", {.size = size}, {.y = plate->y()})
      ->shrink_to_fit({.width = std::min(width - screen._H * 0.08, plate->shown_width() * 0.8)});

  const auto body =
      box->add<ScrollView>({.size = {width * 0.85, height * 0.68}, .friction = 0.6}, {.y = height * -0.018});
  // Anchored by its top edge, so a longer translation grows downwards into the part that scrolls.
  body->content()->add_text(game.TEXTS("desk_first_run.desk_game"),
                            {.size = size, .color = black, .width = body->width(), .align = Align::center},
                            {.x = body->width() / 2, .y = body->height() * 0.08, .anchor = anchor::top});

  const auto ok = box->add_image("interface/new_message/message_box_btn.png",
                                 {.y = height * 0.38, .scale = width * 0.0017, .name = "ok"});
  box->add_text(game.TEXTS("craft.ok"), {.size = size, .color = button_ink}, {.y = ok->y()});
  on_press(game, ok, [&game, window] {
    window->remove();
    game.ATTRIBUTION.trackEvent("tutorial_start");
  });
  return window;
}

}  // namespace brisolt
