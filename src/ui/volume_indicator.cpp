/*
 * Shows the volume on a slider that can also be dragged. show() draws the group if there is none
 * and sets the value; a drag goes to slide_list() instead. Both end in keep_visible(), which
 * brings the group up and restarts the countdown to its removal.
 */
#include "ui/volume_indicator.h"

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/widgets/slider.h"
#include "ui/kit/fitting.h"
#include "ui/svc_sound.h"

namespace brisolt {

void VolumeIndicator::show(int volume) {
  if (!gr) draw();
  slider.slider->set_value(volume);
  keep_visible();
}

void VolumeIndicator::draw() {
  gr = game.SCENES.layer(Layer::screens)
           ->add_group({.x = centerX, .y = _H * 0.13, .alpha = 0, .name = "volume_indicator"});
  const auto add_backing = [this](Size size, double alpha) {
    return gr->add_rect(size, {.fill = black.with_alpha(alpha), .corner_radius = size.height / 2});
  };
  add_backing({_H * 0.48, _H * 0.06}, 0.5)->swallow_touches();
  add_backing({_H * 0.47, _H * 0.05}, 0.3);

  const auto slide = [this](int value) {
    game.sound.slide_list(value);
    keep_visible();
  };
  slider = game.ui.createSlider({.group = gr, .event = slide});
  keep_on_screen(game, gr);
}

void VolumeIndicator::keep_visible() {
  gr->to_front();
  // Stops a fade that has begun, whose end would remove the group while the volume is still being
  // changed.
  gr->cancel_tweens();
  gr->tween({.time = 100, .alpha = 1});
  tmr.cancel();
  tmr = scope.after(1000, [this] {
    gr->tween({.time = 300, .alpha = 0, .on_complete = [this] { gr->remove(); }});
    game.DATA.save_options();
  });
}

}  // namespace brisolt
