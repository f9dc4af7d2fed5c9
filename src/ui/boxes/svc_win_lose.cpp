/*
 * Slides a victory or defeat picture with its caption across the middle of the screen, then
 * removes both; each showing first clears the last, so `GR` holds at most one banner.
 */
#include "ui/boxes/svc_win_lose.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "ui/kit/look.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {

void svcWinLose::show(bool is_win) {
  constexpr Millis slide_time = 500;

  hide();
  GR = game.SCENES.layer(Layer::screens)->add_group({.y = SAFE_Y + _H * 0.18, .alpha = 0, .name = "battle banner"});
  const auto bg = GR->add_image(fmt::format("interface/army/notification_{}.png", is_win ? "victory" : "defeat"),
                                {.scale = _H * 0.0006});
  bg->swallow_touches();
  GR->add<ShadowedText>({.text = game.TEXTS("opermap", is_win ? "capt_winner" : "capt_looser"),
                         .style = {.font = font_dig, .size = _H * 0.024, .color = rgb(0xffb61a)}});

  // Half the picture's width is the travel on either side: it enters that far left of the centre
  // and leaves as far right.
  const double sweep = bg->shown_width() / 2;
  GR->set_x(centerX - sweep);
  GR->tween({.time = slide_time, .x = centerX, .alpha = 1});
  // Both tweens start now, so the delay must outlast the first slide: in by 500 ms, still until
  // 2000, gone at 2500.
  GR->tween({.time = slide_time, .delay = 2000, .x = centerX + sweep, .alpha = 0, .on_complete = [this] { hide(); }});
}

void svcWinLose::hide() { GR->remove(); }

}  // namespace brisolt
