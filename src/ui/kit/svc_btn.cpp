#include "ui/kit/svc_btn.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/widgets/button.h"
#include "ui/svc_sound.h"

namespace brisolt {

Handle<Group> svcBtn::showBack(const Handle<Group>& gr, Action func) {
  const auto click = [this] {
    if (order_click) game.sound.click();
  };
  const double margin = _H * 0.0105;
  GR = gr->add_group();
  back = GR->add<Button>(
      {.picture = "interface/frame/go_back.png",
       .pressed_picture = "interface/frame/go_back_hit.png",
       .on_press = click,
       .on_release = [this, func = std::move(func)] { go_back(func); }},
      {.x = margin, .y = SAFE_Y + margin, .scale = _H * 0.00058, .anchor = anchor::top_left, .name = "back"});
  return GR;
}

void svcBtn::go_back(const Action& func) {
  if (!order_click || !func) return;
  func();
  for (const Scene box : {Scene::NOTICE, Scene::MSG}) {
    if (game.SCENES.is_showed(box)) game.SCENES.hide(box);
  }
}

}  // namespace brisolt
