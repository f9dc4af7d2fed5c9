/*
 * Turns device keys and app lifecycle events into navigation. The constructor subscribes to both
 * event streams for the lifetime of the component's scope. A key goes through keyEvent to go_back,
 * which picks one action from the screen on top. Lifecycle events go through systemEvent: leaving
 * the app notes the time and schedules notifications, and coming back cancels them, tidies the
 * screens and may start a logout with automatic sign-in through libEXIT.
 */
#include "core/lib_navigation.h"

#include "account/lib_push_notification.h"
#include "core/game.h"
#include "core/lib_exit_game.h"
#include "core/lib_platform_info.h"
#include "core/lib_scenes.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "panels/svc_down_panel.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/svc_input_text.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// After this long away the server has dropped the player, who is signed in afresh.
constexpr Seconds TIME_REFRESH_SUSPEND = 90;

}  // namespace

libNavigation::libNavigation(Game& owner) : Component(owner) {
  game.engine.input.on_key.listen(scope.lifetime(), [this](const KeyEvent& event) { keyEvent(event); });
  game.engine.on_system_event.listen(scope.lifetime(), [this](SystemEvent event) { systemEvent(event); });
}

// Volume keys act on the press, back and menu on the release. The early return keeps a press from
// reaching the back handling, so one push of the key goes back once.
void libNavigation::keyEvent(const KeyEvent& event) {
  if (event.down) {
    if (event.key == Key::volume_up) game.sound.set_indicator(svcSound::Step::up);
    if (event.key == Key::volume_down) game.sound.set_indicator(svcSound::Step::down);
    return;
  }
  if (event.key == Key::back || event.key == Key::menu) game.sound.click();
  // With order_back unset the back key still clicks but leads nowhere.
  if (event.key == Key::back && order_back) go_back();
}

// The first match wins, so the order matters: an open text input is closed before any screen is
// considered, and the quit question covers the screens that have nothing behind them. Other
// screens decide for themselves in back_key.
void libNavigation::go_back() {
  libScenes& scenes = game.SCENES;
  if (game.INPUT_TEXT.showed()) {
    game.INPUT_TEXT.hide_input();
  } else if (scenes.is_showed(Scene::START) || scenes.is_showed(Scene::LOADER) ||
             scenes.is_showed(Scene::NEED_UPDATE) || scenes.top() == Scene::TOWN) {
    ask_to_quit();
  } else if (scenes.top() == Scene::WORLD) {
    scenes.get<svcDownPanel>().inTown();
  } else if (const auto top = scenes.top()) {
    scenes.screen(*top).back_key();
  }
}

void libNavigation::ask_to_quit() {
  game.SCENES.show<svcMessage>({.title = game.TEXTS("gui.exit.1"),
                                .text = game.TEXTS("gui.exit.2"),
                                .btn = {{.key = "yes",
                                         .title = game.TEXTS("gui.exit.3"),
                                         .event = [this] { game.engine.quit(); },
                                         .meaning = ButtonMeaning::destructive},
                                        {"no", game.TEXTS("gui.exit.4")}}});
}

void libNavigation::systemEvent(SystemEvent event) {
  switch (event) {
    case SystemEvent::start: return stop_notification();
    // Only a suspend records the time. The exit event schedules the same notifications without it.
    case SystemEvent::suspend: suspend_time_ = game.engine.clock.wall_seconds(); return start_notification();
    case SystemEvent::exit: return start_notification();
    case SystemEvent::resume: return resume();
    case SystemEvent::open: return;
  }
}

void libNavigation::resume() {
  stop_notification();
  if (game.SCENES.is_showed(Scene::WORLD) && game.SCENES.is_showed(Scene::DOWN_PANEL)) {
    game.SCENES.get<svcDownPanel>().create_chat();
  }
  // A running logout shows this indicator itself and hides it in its last step, so it must stay up
  // until then.
  if (!game.libEXIT.is_run_exit()) game.SCENES.get<svcLoader>().mini_load_hide();

  // Reading the time also clears it, so a resume without a new suspend before it finds nothing to
  // measure.
  const auto left = std::exchange(suspend_time_, std::nullopt);
  // Before the title screen there is nobody to sign in, and a logout would drop the server list that is awaited.
  if (game.SCENES.get_history().empty()) return;
  // Away from second 1000 to 1089 gives 89 and the session goes on; at 1090 the difference is 90
  // and the logout starts.
  if (left && game.engine.clock.wall_seconds() - *left >= TIME_REFRESH_SUSPEND) {
    game.libEXIT.start({.auto_login = true, .from = "libNavigation: applicationResume"});
  }
}

bool libNavigation::uses_notifications() const { return !game.pInfo.is_win && !game.pInfo.is_iphone; }

void libNavigation::start_notification() {
  if (!uses_notifications()) return;
  game.PUSH_NOTIFICATION.go_bait();
  game.PUSH_NOTIFICATION.go_recruting();
  game.PUSH_NOTIFICATION.go_create_upgrade();
}

void libNavigation::stop_notification() {
  if (uses_notifications()) game.PUSH_NOTIFICATION.cancel_all();
}

}  // namespace brisolt
