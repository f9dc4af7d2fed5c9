#include "ui/kit/svc_dialog.h"

#include "core/game.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/time/scheduler.h"
#include "ui/kit/fitting.h"
#include "ui/kit/parent_or_stage.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"

namespace brisolt {

Handle<Group> svcDialog::show_msg(const Message& params) {
  remove_msg(params.id);
  const auto bubble = parent_or_stage(game, params.gr)->add_group({.x = params.x, .y = params.y});
  const auto bg = bubble->add_image("interface/tutorial.png", {.y = _H * 0.009, .scale = _H * 0.00095});
  const double width = bg->shown_width();
  bg->set_x(width / 9.45);

  const auto portrait = bubble->add_image("icon/" + params.icon + ".jpg", {.x = width * -0.44});
  const auto frame = bubble->add_image("interface/fr_avatar.png", {.x = portrait->x(), .scale = _H * 0.0004});
  portrait->set_size({frame->shown_width(), frame->shown_height()});

  const double text_top = _H * -0.045;
  bubble
      ->add_text(params.text, {.size = _H * 0.021, .color = black, .width = width * 0.84},
                 {.x = bg->x() + _H * 0.02, .y = text_top, .anchor = anchor::top})
      ->shrink_to_fit({.height = (bg->bounds().bottom - text_top) * 0.9});

  keep_on_screen(game, bubble);
  on_touch_up(bubble, [this, id = params.id, event = params.event] {
    remove_msg(id);
    call(event);
  });
  storage[params.id] = bubble;
  return bubble;
}

void svcDialog::remove_msg(const std::string& id) {
  if (const auto entry = storage.extract(id)) entry.mapped()->remove();
}

Handle<Sprite> svcDialog::show_arrow(const Arrow& params) {
  remove_arrow(params.id);
  const double scale = params.scale.value_or(_H * 0.001);
  const auto arrow = game.libANIMATION.play(
      parent_or_stage(game, params.gr), "itutorial",
      {.x = params.x, .y = params.y, .scale = {scale * params.rx, scale * params.ry}, .rotation = params.rotation});
  storage_arrow[params.id] = arrow;
  return arrow;
}

void svcDialog::remove_arrow(const std::string& id) {
  const auto entry = storage_arrow.extract(id);
  if (!entry) return;
  game.engine.scheduler.cancel_tweens(id);
  entry.mapped()->remove();
}

}  // namespace brisolt
