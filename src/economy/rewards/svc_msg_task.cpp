#include "economy/rewards/svc_msg_task.h"

#include <cmath>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "economy/rewards/svc_event_center.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

/// Of the screen height: the card's own width and height (its picture is 760 by 220 at a height of 1920), before the
/// card is drawn at `card_scale`.
constexpr double card_width = 0.396;
constexpr double card_height = 0.1146;
constexpr double card_scale = 0.85;
constexpr double row_y[] = {0.2, 0.3, 0.4};
/// A title longer than this, in bytes, is set smaller.
constexpr std::size_t long_title = 50;

}  // namespace

void svcMsgTask::show(const Params& params) {
  const bool fresh = params.type == Type::fresh;
  const int key = ++next_key_;
  const double width = _H * card_width;
  const double height = _H * card_height;

  const Handle<Group> card = game.SCENES.layer(Layer::cards)
                                 ->add_group({.x = centerX,
                                              .y = centerY,
                                              .scale = {card_scale, card_scale},
                                              .alpha = 0,
                                              .visible = false,
                                              .name = "task card"});
  const Handle<Image> bg = card->add_image(fresh ? "interface/tasks/new_box.png" : "interface/tasks/cmpt_box.png",
                                           {.width = width, .height = height});
  bg->swallow_touches();
  on_touch_down(bg, [this] {
    if (order_click) open_tasks();
  });
  // The badge sits in the upper left corner without rising above the card, where the row above may hold a banner's
  // text.
  constexpr double badge = 0.62;
  card->add_image(fresh ? "interface/tasks/actv.png" : "interface/tasks/cmpt.png",
                  {.x = -width / 2 + height * 0.12,
                   .y = -height / 2 + height * badge / 2,
                   .fit_width = height * badge,
                   .rotation = fresh ? -10.0 : 0.0});
  const std::string heading = game.TEXTS(fresh ? "event_center.new_task" : "event_center.complete_task");
  card->add_text(
      heading,
      {.font = font_title, .size = _H * 0.027, .color = colors::gold, .width = width * 0.8, .align = Align::center},
      {.y = -height * 0.2});
  const double name_size = params.text.size() > long_title ? _H * 0.02 : _H * 0.027;
  // A title of two lines keeps to the lower part of the card.
  card->add_text(params.text,
                 {.font = font, .size = name_size, .color = white, .width = width * 0.8, .align = Align::center},
                 {.y = height * 0.2})
      ->shrink_to_fit({.height = height * 0.42});
  MSG[key] = card;

  counter = counter % rows + 1;
  const int held = static_cast<int>(MSG.size());
  const Millis delay = held <= rows ? 0 : shown_time * (static_cast<Millis>(std::ceil(held / double(rows))) - 1);
  // A card that waits for its turn is hidden, so that it stops no touch in the middle of the screen.
  card->tween(
      {.time = move_time, .delay = delay, .y = _H * row_y[counter - 1] + SAFE_Y, .alpha = 1, .on_start = [card] {
         card->set_visible(true);
       }});
  card->tween({.time = move_time, .delay = delay + shown_time, .alpha = 0, .on_complete = [this, key] {
                 if (game.SCENES.is_showed(Scene::DOWN_PANEL)) game.SCENES.get<svcDownPanel>().refresh_active_task();
                 hide(key);
               }});
}

void svcMsgTask::hide(int key) {
  const auto found = MSG.find(key);
  if (found == MSG.end()) return;
  found->second->remove();
  MSG.erase(found);
  if (MSG.empty()) counter = 0;
}

void svcMsgTask::open_tasks() {
  auto& loader = game.SCENES.get<svcLoader>();
  loader.mini_load_show();
  auto& tasks = game.SCENES.get<svcEventCenter>();
  tasks.select_tab = svcEventCenter::Tab::special;
  tasks.set_tasks_server({.tasks = svcEventCenter::Tab::daily, .show_services = true});
}

}  // namespace brisolt
