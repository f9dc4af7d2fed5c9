/*
 * Draws one compass button into the caller's group or one of its own, and runs the given action
 * when it is touched.
 */
#include "world/older/svc_compass.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/svc_sound.h"

namespace brisolt {

svcCompass::~svcCompass() { hide(); }

void svcCompass::show(const Params& params) {
  // Showing twice must not leave the first button behind.
  hide();
  GR = params.group ? params.group : game.SCENES.layer(Layer::screens)->add_group();
  const double side = _H * 0.08 * size_gui_coef;
  const auto button =
      GR->add_image("interface/btn_compas_comp.png",
                    {.x = side * 0.6, .y = _H * 0.84, .width = side, .height = side, .name = "compass"});
  // The action is copied into the handler, because params is a reference that may be gone by the
  // time of a touch.
  on_touch_down(button, [open = params.open, &game = game] {
    game.sound.click();
    if (open) open();
  });
}

void svcCompass::hide() {
  GR->remove();
  GR = {};
}

void svcCompass::groupVisible(bool visible) { GR->set_visible(visible); }

}  // namespace brisolt
