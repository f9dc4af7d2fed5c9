/*
 * Runs the task window with its two tabs, daily and special, and claims their rewards from the
 * server. The tab objects live from show to hide, and switching tabs only changes which of the two
 * groups is visible. Both kinds of claim share one guard, and their results go into the config and
 * the resource panel even if the window has closed before the reply. A special reward also leaves
 * a flag, which the closing of the window turns into a check for new tasks.
 */
#include "economy/rewards/svc_event_center.h"

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "economy/rewards/lib_special_events.h"
#include "economy/rewards/rising_amounts.h"
#include "economy/rewards/rules/task_state.h"
#include "economy/rewards/tasks_window_tabs.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr double tabs_y = 0.106;
constexpr double separator_y = 0.142;

}  // namespace

svcEventCenter::svcEventCenter(Game& owner) : Window(owner) {}
svcEventCenter::~svcEventCenter() = default;

// An open window is not shown a second time; only the small loader is hidden, as show does at its
// end.
void svcEventCenter::open_window() {
  if (game.SCENES.is_showed(key)) {
    game.SCENES.get<svcLoader>().mini_load_hide();
    return;
  }
  game.SCENES.show<svcEventCenter>();
}

void svcEventCenter::show() {
  add_backdrop(0.8, false);
  const auto background =
      GR->add_image("interface/tasks/background.jpg",
                    {.x = FULL_W / 2, .y = (SAFE_Y + FULL_H) / 2, .width = FULL_W, .height = FULL_H - SAFE_Y});
  background->swallow_touches();
  on_touch_down(background, [this] {
    // The tap handler is set before the tab exists, hence the check.
    if (daily_) daily_->show_gift_info(0, true);
  });
  add_frame({.title = game.TEXTS("event_center.title"), .sep = SAFE_Y + _H * separator_y});
  add_tabs();

  GR_DAILY = GR->add_group({.name = "daily"});
  GR_SPECIAL = GR->add_group({.name = "special"});
  const Mirror mirror(game);
  const auto label = [&](const std::string& text, double x, double y, Point anchor) {
    return GR_DAILY->add_text(text, {.font = font_title, .size = _H * 0.022, .color = colors::gold},
                              {.x = mirror.x(x, FULL_W), .y = SAFE_Y + _H * y, .anchor = mirror.anchor(anchor)});
  };
  label(game.TEXTS("event_center.awards") + ":", _W * 0.05, 0.165, anchor::left);
  label(game.TEXTS("event_center.description") + ":", _W * 0.05, 0.352, anchor::left);
  // Created empty and filled by check_tab, so it has to exist before that is called below.
  progress_label_ = label({}, _W * 0.95, 0.352, anchor::right);
  GR_DAILY->add_image("interface/tasks/tasks_line.png",
                      {.x = centerX, .y = SAFE_Y + _H * 0.372, .width = _W * 0.94, .height = _H * 0.006});

  daily_ = std::make_unique<DailyTab>(game, *this, GR_DAILY);
  special_ = std::make_unique<SpecialTab>(game, *this, GR_SPECIAL);
  daily_->refresh();
  special_->refresh();
  // hide leaves select_tab alone, and check_tab stores it even while the window is not shown, so a
  // tab chosen beforehand is the one that opens.
  check_tab(select_tab);

  // The interval equals the length of the tween in pulse, so each swell or shrink ends as the next
  // begins.
  scope.every(time_pulse, [this] { pulse(); });
  game.SCENES.get<svcLoader>().mini_load_hide();
}

void svcEventCenter::add_tabs() {
  const Mirror mirror(game);
  for (const Tab tab : {Tab::daily, Tab::special}) {
    const bool left = tab == Tab::daily;
    const double x = centerX + mirror.offset(left ? -_W * 0.235 : _W * 0.235);
    TabLook& look = tabs_[static_cast<std::size_t>(tab)];
    const std::string name = left ? "daily" : "special";
    look.face = GR->add_image(
        "interface/tasks/tasks_bookmark_off.png",
        {.x = x, .y = SAFE_Y + _H * tabs_y, .width = _W * 0.46, .height = _H * 0.056, .name = "tab_" + name});
    // One picture serves both tabs, mirrored for one of them: the special tab when reading from
    // the left, the daily tab when reading from the right.
    if (left == game.right_to_left()) look.face->set_scale({-look.face->scale().x, look.face->scale().y});
    look.title = GR->add_text(game.TEXTS("event_center." + name),
                              {.font = font_title, .size = _H * 0.024, .color = colors::gold},
                              {.x = x, .y = SAFE_Y + _H * tabs_y});
    press(look.face, [this, tab] {
      // A tap on the tab already open makes no sound and redraws nothing.
      if (select_tab == tab) return;
      game.sound.play({.file = "ui/scroll.mp3", .channel = Channel::sound});
      check_tab(tab);
    });
  }
}

void svcEventCenter::check_tab(Tab tab) {
  select_tab = tab;
  if (!showed()) return;
  for (const Tab each : {Tab::daily, Tab::special}) {
    const TabLook& look = tabs_[static_cast<std::size_t>(each)];
    const bool chosen = each == tab;
    // Scale and shown size are read before the picture changes and put back afterwards, so the tab
    // keeps its size. The size is divided by the scale without its sign, because the mirrored tab
    // has a negative x scale and would otherwise get a negative width.
    const Scale scale = look.face->scale();
    const double width = look.face->shown_width();
    const double height = look.face->shown_height();
    look.face->set_picture(chosen ? "interface/tasks/tasks_book_active.png" : "interface/tasks/tasks_bookmark_off.png");
    look.face->set_size({width / std::abs(scale.x), height / std::abs(scale.y)});
    look.face->set_scale(scale);
    look.title->set_color(chosen ? colors::gold : grey(0.62));
  }
  GR_DAILY->set_visible(tab == Tab::daily);
  GR_SPECIAL->set_visible(tab == Tab::special);
  // The special tab needs no count: the label belongs to the daily group, which is hidden then.
  const int finished = tab == Tab::daily ? finished_daily(game.CONFIG.tasks.daily) : 0;
  progress_label_->set_text(game.TEXTS("event_center.progress") + ": " + std::to_string(finished));
  if (tab == Tab::daily) daily_->check_progress(finished);
}

void svcEventCenter::refresh_special() {
  if (showed() && special_) special_->refresh();
}

void svcEventCenter::pulse() {
  swell_ = !swell_;
  const double scale = swell_ ? 1.08 : 0.95;
  // Goes through the buttons registered in ANIM_OBJ, switching between 1.08 and 0.95 of their size
  // on alternate calls.
  for (const Handle<>& button : ANIM_OBJ) button->tween({.time = time_pulse, .scale = Scale{scale, scale}});
}

void svcEventCenter::get_gift_from_server(int chest) {
  if (!order_claim) return;
  game.api.cgi_perform(game.cgi.tasks.get_gift_daily,
                       [this, chest, opening = opening(), busy = order_claim.hold()](const Reply& reply) {
                         if (!reply.succeeded()) return toast_failure(game, reply, "error_gift_tasks");
                         if (const auto resources = reply.get<Resources>("resources"))
                           game.SCENES.get<svcRes>().update(*resources);
                         // The chest is marked as taken, saved and sent to the server whether or
                         // not the window is open. Only the opening of the chest on screen depends
                         // on the window.
                         game.CONFIG.tasks.daily.gift_list[chest] = true;
                         game.DATA.save();
                         set_tasks_server({.tasks = Tab::daily, .save = true});
                         game.sound.play({.file = "ui/take_gift.mp3", .channel = Channel::effect});
                         if (opening.alive() && daily_) daily_->open_chest(chest);
                       });
}

void svcEventCenter::get_gift_special(const std::string& id, int gift_id) {
  if (!order_claim) return;
  // Works on a copy, so the gift's number does not stay in the shared request description.
  Request request = game.cgi.gift.get_gift_user;
  request.url = std::to_string(gift_id);
  game.api.cgi_perform(request, [this, id, opening = opening(), busy = order_claim.hold()](const Reply& reply) {
    // Without a connection nothing is recorded, so the task keeps its reward and can be claimed
    // again.
    if (!reply.ok()) return toast_error(game, "connect");
    // A refused reward counts as taken all the same, so that the chain goes on.
    if (reply.succeeded()) {
      const auto resources = reply.get<Resources>("resources");
      // The items are updated in a copy, because the floating amounts need the new and the old
      // state side by side. The config and the resource panel change only after that. Where the
      // reply brings no resources or no items, the current ones are passed on both sides and show
      // no difference.
      Items items = game.CONFIG.items;
      const bool has_items = items.update(reply.json["items"]);
      float_differences(game, resources.value_or(game.CONFIG.res), game.CONFIG.res,
                        has_items ? items.items : game.CONFIG.items.items, game.CONFIG.items.items);
      if (resources) game.SCENES.get<svcRes>().update(*resources);
      if (has_items) game.CONFIG.items = std::move(items);
      game.sound.play({.file = "ui/take_gift.mp3", .channel = Channel::effect});
    }
    // A count of 0 with the reward flag adds no progress and only takes the reward.
    update_special_tasks(id, 0, true);
    add_new_task = true;
    if (opening.alive()) refresh_special();
    // The lower panel shows the active task too, so it is brought up to date when it is on screen.
    if (game.SCENES.is_showed(Scene::DOWN_PANEL)) {
      auto& panel = game.SCENES.get<svcDownPanel>();
      panel.refresh_active_task();
      panel.check_event_anim();
    }
  });
}

void svcEventCenter::hide() {
  // Closing after a reward was taken hands out the next tasks; a logout only closes.
  if (std::exchange(add_new_task, false) && !game.SCENES.closing_all()) game.SPECIAL_EVENTS.check_tasks();
  if (daily_) daily_->anim_res(0, true);
  // The handles of the pulsing buttons are dropped together with the tabs, so the next opening
  // starts with an empty list.
  ANIM_OBJ.clear();
  daily_.reset();
  special_.reset();
}

}  // namespace brisolt
