/*
 * Runs what follows the loading of the game: the town's synchronisation, the greeting of a new
 * player, the reminders about the account and the chest chapter of the tutorial. What has to wait
 * is put on one shared scope as a timer that asks again until no message box is open. Starting
 * begins with a stop, which restarts that scope and takes the welcome window away, so a second
 * start does not pile up on the first.
 */
#include "core/lib_add_load.h"

#include "account/links.h"
#include "account/settings/svc_settings.h"
#include "account/svc_prehistory.h"
#include "app/welcome_window.h"
#include "core/game.h"
#include "core/helpers/constants.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "economy/rewards/svc_gift_level.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "town/sync_build.h"
#include "tutorial/chest_tutorial.h"
#include "tutorial/tutorial_core.h"
#include "ui/boxes/svc_message.h"

namespace brisolt {
namespace {

// Positions in the tutorial's progress, counted from 1.
constexpr std::size_t town_chapter = 20;
constexpr std::size_t last_map_chapter = 32;

// The progress is looked at only when `itutorial` is set; without it every chapter counts as not
// done.
bool is_done(const Game& game, std::size_t chapter) {
  return game.CONFIG.itutorial && game.coreTUTORIAL.get_bit(static_cast<int>(chapter)) == TutorialCore::done;
}

}  // namespace

void libAddLoad::start() {
  stop();
  game.syncBuild.start_sync();
  if (game.coreTUTORIAL.new_user) greet_new_player();
  game.GIFT_LEVEL.check_old_level();
  arm_reminders();
  if (auto& panel = game.SCENES.get<svcDownPanel>(); panel.showed()) {
    panel.check_event_anim();
    panel.refresh_active_task();
  }
  arm_chest_chapter();

  // The version is put into the configuration before the save, so that the record written next
  // already bears it.
  game.CONFIG.server_api_version = api_version;
  game.DATA.save();
}

void libAddLoad::stop() {
  scope.restart();
  GR_TUTORIAL->remove();
}

void libAddLoad::greet_new_player() {
  GR_TUTORIAL = draw_welcome_window(game);
  scope.after(8000, [this] {
    if (!game.SCENES.is_showed(Scene::PREHISTORY)) GR_TUTORIAL->remove();
  });
  game.SCENES.show<svcPrehistory>();
}

// The two periods differ so that the boxes come one after the other. If both are due, the first
// opens at 1000 ms; the second tries at 1100, finds the box open and tries again at 2200, and so
// on until it is closed.
void libAddLoad::arm_reminders() {
  if (!is_done(game, last_map_chapter) || game.CONFIG.sign_mode != SignMode::log_and_pas) return;
  if (game.OPTIONS.send_msg_new_auth > 0) when_box_is_free(1000, [this] { remind_to_bind(); });
  if (!game.OPTIONS.send_msg_logout) when_box_is_free(1100, [this] { explain_logout(); });
}

void libAddLoad::remind_to_bind() {
  // The count goes down and is saved before the box opens, so a showing counts however the box is
  // closed. A count of 3 allows three showings.
  --game.OPTIONS.send_msg_new_auth;
  game.DATA.save_options();

  std::string text = game.TEXTS("warning_google.2");
  if (const auto support = support_line(game); !support.empty()) text += "\n" + support;

  const auto open_binding = [this] {
    game.SCENES.show(&svcSettings::create);
    game.SCENES.get<svcSettings>().GUI.scroll->scroll_to({0, _H * -0.65});
  };
  game.SCENES.show(&svcMessage::new_show, {.title = game.TEXTS("warning_google.1"),
                                           .text = text,
                                           .btn = {{.key = "no", .title = game.TEXTS("warning_google.3"), .alpha = 0.8},
                                                   {.key = "yes",
                                                    .title = game.TEXTS("warning_google.4"),
                                                    .event = open_binding,
                                                    .scale = 1.24,
                                                    .button_y = _H * -0.005,
                                                    .title_size = _H * 0.02}}});
}

void libAddLoad::explain_logout() {
  game.OPTIONS.send_msg_logout = true;
  game.DATA.save_options();
  game.SCENES.show(&svcMessage::new_show, {.title = game.TEXTS("warning_logout.1"),
                                           .text = game.TEXTS("warning_logout.2"),
                                           .btn = {{"yes", game.TEXTS("warning_logout.3")}}});
}

void libAddLoad::arm_chest_chapter() {
  when_box_is_free(
      1000, [this] { game.chestTUTORIAL.check_events(); },
      [this] { return is_done(game, town_chapter) && !game.SCENES.is_showed(Scene::PREHISTORY); });
}

// Waits one period, then either runs the action or arms the same wait again, with no limit on the
// tries. An empty `ready` sets no condition of its own. The lambda copies the action and the
// condition, as the references passed in may be dead by the time the timer fires.
void libAddLoad::when_box_is_free(Millis period, const Action& action, const std::function<bool()>& ready) {
  scope.after(period, [=, this] {
    if (game.SCENES.is_showed(Scene::MSG) || (ready && !ready())) return when_box_is_free(period, action, ready);
    action();
  });
}

}  // namespace brisolt
