/*
 * Lays out the bottom panel and routes its buttons. show draws the background, builds Pieces and
 * then runs the refreshes that fill them; hide destroys Pieces again. A press travels from
 * MainButtons through Pieces::act to a scene, a window or the delivery. A change of mode goes
 * through check_pannel, which swaps the buttons and tells the task hints.
 */
#include "panels/svc_down_panel.h"

#include "chat/svc_mails.h"
#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "core/state/settings.h"
#include "core/svc_loader.h"
#include "economy/svc_market.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "panels/bottom/delivery_watch.h"
#include "panels/bottom/doors.h"
#include "panels/bottom/fps_counter.h"
#include "panels/bottom/mail_marks.h"
#include "panels/bottom/main_buttons.h"
#include "panels/bottom/map_buttons.h"
#include "panels/bottom/task_line.h"
#include "panels/seasonal_decor.h"
#include "town/lib_town.h"
#include "town/view/svc_town.h"
#include "ui/kit/toast.h"

namespace brisolt {

// Members are constructed in the order of their declaration, not of the initializer list. mail
// reads the position of gui_btn.mails and delivery takes buttons, so both must stay declared below
// buttons.
struct svcDownPanel::Pieces {
  Pieces(Game& owner, svcDownPanel& whole)
      : game(owner),
        panel(whole),
        task_line(game, panel),
        buttons(game, panel, [this](MainButton button) { act(button); }),
        mail(game, panel.gr, panel.gui_btn.mails->position()),
        map_buttons(game, panel),
        delivery(game, buttons, panel.tmr_buy_market) {}

  void act(MainButton button) {
    switch (button) {
      case MainButton::town: return panel.inTown();
      // The map is reached at once by hiding the town, whereas inTown only starts the town's
      // opening and leaves PANEL as it is.
      case MainButton::map: game.SCENES.hide(Scene::TOWN); return panel.check_pannel(Mode::map);
      case MainButton::mails: return open_mails(game);
      case MainButton::items: return open_items(game);
      case MainButton::alliance: return open_alliance(game);
      case MainButton::market: return game.SCENES.get<svcMarket>().start_service();
      case MainButton::market_get: return delivery.collect();
      case MainButton::event: return game.libTOWN.event_build();
    }
  }

  Game& game;
  svcDownPanel& panel;
  TaskLine task_line;
  MainButtons buttons;
  MailMarks mail;
  MapButtons map_buttons;
  DeliveryWatch delivery;
  Handle<Image> alarm;
};

svcDownPanel::svcDownPanel(Game& owner) : Screen(owner) {}

svcDownPanel::~svcDownPanel() = default;

void svcDownPanel::show(const Params& params) {
  gr = GR;
  game.OPTIONS.interface = "new";
  b_panel =
      gr->add_image("interface/down_pannel.jpg",
                    {.x = centerX, .y = FULL_H, .width = FULL_W, .height = FULL_H * 0.07, .anchor = anchor::bottom});
  b_panel->swallow_touches();
  // Needs gr and b_panel in place: the task line is added to the one and takes its width from the
  // other. The refreshes below reach their widgets through pieces_, so they follow it.
  pieces_ = std::make_unique<Pieces>(game, *this);

  setAttention();
  updateUnread(game.CONFIG.prm_dialogs.unread.total());
  check_read_reward();
  check_buy();
  check_pannel(Mode::map);
  if (game.settings.is_show_fps) add_fps_counter(game, gr);
  create_chat();
  check_event_anim();
  refresh_active_task();
  if (game.settings.new_year_decor) add_new_year_snow(game.metrics, gr);
  if (game.settings.spring_decor) add_spring_branches(game.metrics, gr, b_panel->bounds());
  call(params.event);
}

void svcDownPanel::hide() {
  game.engine.input.release_focus();
  // From here on pieces_ is null, which the other methods test before they touch a widget.
  pieces_.reset();
}

void svcDownPanel::check_pannel(Mode mode) {
  // The mode is recorded even while the panel is closed; only the widgets need it open.
  PANEL = mode;
  if (!pieces_) return;
  const bool on_map = mode == Mode::map;
  // Each mode offers the way to the other: on the map the town button is named first, in the town
  // the map button.
  pieces_->buttons.swap_in(on_map ? MainButton::town : MainButton::map, on_map ? MainButton::map : MainButton::town);
  pieces_->map_buttons.set_visible(on_map);
  gr->to_front();
  pieces_->task_line.hints.follow_mode();
}

void svcDownPanel::inTown() {
  // Only the town's opening takes the overlay down again.
  if (!showed() || game.SCENES.is_showed(Scene::TOWN)) return;
  game.SCENES.get<svcLoader>().mini_load_show();
  // The town opens in a later step rather than within this call, so the overlay has been asked for
  // before that work begins.
  scope.after(1, [this] { game.SCENES.show<svcTown>(); });
}

bool svcDownPanel::pressed() const { return pieces_ && pieces_->buttons.pressed(); }

void svcDownPanel::alarm_city_func() {
  // A flash already held here is left to run, so repeated alarms do not stack images on the
  // button.
  if (!pieces_ || pieces_->alarm) return;
  const auto alarm =
      gr->add_image("interface/army/alarm2.png",
                    {.x = gui_btn.town->x(), .y = gui_btn.town->y(), .fit_height = gui_btn.town->height()});
  // The callback holds its own copy of the handle, so it does not depend on pieces_ still being
  // there when the flash ends.
  alarm->tween({.time = 500, .alpha = 0.2, .passes = 12, .reflect = true, .on_complete = [alarm] { alarm->remove(); }});
  pieces_->alarm = alarm;
  // The new image lies over the town button and would otherwise cover its label.
  raise_labels();
}

void svcDownPanel::raise_labels() {
  if (pieces_) pieces_->buttons.raise_labels();
}

void svcDownPanel::check_read_reward(MergedRefresh::Ticket ticket) {
  // Moving the ticket into the callback ties its life to the reply, whether that brings a count or
  // a failure. A failure leaves the earlier count in CONFIG.
  game.api.cgi_perform(game.cgi.mails.get_number, [this, ticket = std::move(ticket)](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply);
    game.CONFIG.indicator.mail_reward = reply.value<int>("nmb");
    if (auto& hub = game.SCENES.get<svcMails>(); hub.showed()) hub.refresh();
    // The panel may have closed while the request was under way; the count is then kept in CONFIG
    // alone.
    if (pieces_) pieces_->mail.show_rewards(game.CONFIG.indicator.mail_reward);
  });
}

void svcDownPanel::setAttention() {
  const BattleList* reports = game.OPTIONS.battle_list.get(game.CONFIG.did);
  // A missing battle list counts as nothing new, so the mark is hidden.
  if (pieces_) pieces_->mail.show_attention(reports && reports->is_attenton);
}

void svcDownPanel::updateUnread(Amount count) {
  if (pieces_) pieces_->mail.show_unread(count);
}

void svcDownPanel::check_buy() {
  if (pieces_) pieces_->delivery.check_buy();
}

void svcDownPanel::create_chat() {
  svcNewChat& chat = game.chat;
  // Comes before the test of pieces_, so the chat is hidden even when the panel is closed and no
  // new one is built.
  chat.hide();
  if (!pieces_) return;
  GR_CHAT = chat.createInterface(gr);
  chat.create();
  chat.visible(false);

  // With the panel's top at 900 and a strip 40 high, the strip's centre is at 860 and its top at
  // 840. A chat 500 high then starts at 340, so that it ends where the strip begins.
  const double strip_y = b_panel->bounds().top - GR_CHAT->height();
  const double strip_top = strip_y - GR_CHAT->height() / 2;
  GR_CHAT->set_y(strip_y);
  chat.GR->set_y(strip_top - chat.papams.height);
  // As y grows downwards, min picks whichever reaches higher, the chat strip or the town button,
  // and the line clears both.
  place_task_line(std::min(strip_top, gui_btn.town->bounds().top));
}

Handle<Group> svcDownPanel::task_line() const { return pieces_ ? pieces_->task_line.group() : Handle<Group>(); }

void svcDownPanel::cover_task_line(bool covered) {
  if (pieces_) pieces_->task_line.set_covered(covered);
}

// Requires pieces_, which create_chat has tested. floor is the y on which the icon stands: at 840
// with an icon of 50, the line's centre goes to 815. With the new year's decor floor is ignored,
// and the line is placed above the snow.
void svcDownPanel::place_task_line(double floor) {
  TaskLine& line = pieces_->task_line;
  const double above_snow = b_panel->bounds().center().y - FULL_H * 0.115;
  line.set_y(game.settings.new_year_decor ? above_snow : floor - line.icon_size() / 2);
}

void svcDownPanel::refresh_language() {
  if (pieces_) pieces_->buttons.refresh_language();
}

void svcDownPanel::refresh_active_task() {
  if (pieces_) pieces_->task_line.refresh_active_task();
}

void svcDownPanel::check_event_anim() {
  if (pieces_) pieces_->task_line.check_event_anim();
}

}  // namespace brisolt
