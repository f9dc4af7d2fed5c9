/*
 * Shows one line of yellow text on a dark plate, fades it in, and fades it out and removes it
 * after about two seconds. A new text replaces the old one at once.
 */
#include "ui/boxes/svc_tips_new_msg.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "ui/kit/look.h"

namespace brisolt {

void svcTipsNewMsg::show(const std::string& text) {
  constexpr Millis fade_time = 250;

  hide();
  GR = game.SCENES.layer(Layer::screens)->add_group({.alpha = 0, .name = "new message tip"});
  const TextStyle style{
      .font = font_dig, .size = _H * 0.02, .color = rgb(0xfcfc4b), .width = _W * 0.45, .align = Align::right};
  const auto title = GR->add_text(text, style, {.x = _W * 0.77, .y = _H * 0.76});

  // Yellow alone cannot be read over the town. The plate runs off the screen's edge.
  const double margin = _H * 0.008;
  // The measured words can be narrower than the style's width, so the plate begins just left of
  // them.
  const Size words = title->text_size();
  GR->add_rect({_W, words.height + margin}, {.fill = black.with_alpha(0.6), .corner_radius = margin},
               {.x = title->bounds().right - words.width - margin, .y = title->y(), .anchor = anchor::left})
      ->to_back();

  GR->tween({.time = fade_time, .alpha = 1});
  // The delay outlasts the fade-in, so the two fades do not overlap; the tip is gone after 2250
  // ms.
  GR->tween({.time = fade_time, .delay = 2000, .alpha = 0, .on_complete = [this] { hide(); }});
}

void svcTipsNewMsg::hide() { GR->remove(); }

}  // namespace brisolt
