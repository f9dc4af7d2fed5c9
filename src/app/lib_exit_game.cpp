#include "core/lib_exit_game.h"

#include "account/lib_gpgs.h"
#include "account/title/svc_start.h"
#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/lib_add_load.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "core/svc_loader.h"
#include "economy/rewards/svc_gift_level.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/widgets/system_dialogs.h"
#include "town/sync_build.h"
#include "tutorial/tutorial_core.h"
#include "ui/svc_sound.h"
#include "world/armies/svc_world_army.h"

namespace brisolt {
namespace {

constexpr Millis step_time = 100;
constexpr int step_count = 7;

void print_cause(const std::string& cause) {
  const std::string rule(22, '-');
  logging::info("{}\nОбнаружено закрытие приложения:\n{}\n{}", rule, cause, rule);
}

void open_title(Game& game) {
  game.sound.play({.file = "intro.mp3", .channel = Channel::main_music, .event = [&game] {
                     game.sound.play({.file = "main_menu.mp3", .channel = Channel::main_music});
                   }});
  game.SCENES.show<svcStart>();
}

}  // namespace

void libExitGame::start(const Params& params) {
  if (is_run_exit()) return;
  // From here on no reply to the player who is leaving has any effect.
  game.session.restart();
  game.libADDLOAD.stop();
  game.SCENES.get<svcLoader>().mini_load_show();
  if (params.auto_login && !params.remove_data) game.OPTIONS.is_auto_login = true;
  timer_exit_ = scope.repeat(step_time, step_count, [this, params](int step) { run_step(step, params); });
}

void libExitGame::run_step(int step, const Params& params) {
  switch (step) {
    case 1:
      if (!params.from.empty()) print_cause(params.from);
      game.GIFT_LEVEL.cancel_timers();
      break;
    case 2:
      game.sockets.stop_socket();
      game.syncBuild.stop_sync();
      game.chat.hide();
      game.armyWORLD.hide();
      game.coreTUTORIAL.clear();
      break;
    case 3:
      game.SCENES.hide_all();
      // The screens and the socket may have sent more requests since the logout began.
      // That ends every input lock of the session too. The busy indicator waited for a reply that will never come.
      game.session.restart();
      game.engine.dialogs.set_busy(false);
      if (params.remove_data && game.CONFIG.sign_mode == SignMode::google) game.libGPGS.logout();
      break;
    case 4:
      if (params.remove_data) game.DATA.clear_config();
      break;
    case 5:
      if (params.remove_data) game.DATA.clear_reference();
      break;
    case 6: open_title(game); break;
    default: game.SCENES.get<svcLoader>().mini_load_hide();
  }
}

}  // namespace brisolt
