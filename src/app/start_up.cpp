/*
 * Brings a freshly built game to its title screen. start_up attaches the tutorial to screen
 * changes, passes on the notification that launched the app, and asks for the server list. The
 * rest waits for that reply: initServer settles the address, and start_game then starts the music,
 * shows the title and sets the server clock.
 */
#include "app/start_up.h"

#include "account/lib_push_notification.h"
#include "account/title/svc_start.h"
#include "core/developer/svc_debug.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/server_clock.h"
#include "core/state/options.h"
#include "core/state/settings.h"
#include "engine/device/device.h"
#include "engine/device/services.h"
#include "engine/engine.h"
#include "tutorial/map_tutorial.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

void synck_time(Game& game) {
  // Taken before the request goes out, and used only if the answer is an object without a
  // timestamp.
  const Seconds device_time = game.engine.clock.wall_seconds();
  game.api.cgi_perform(game.cgi.timestamp, [&game, device_time](const Reply& reply) {
    // The root of a server may well answer with an error status, and with the time all the same.
    const Json answer = reply.ok() ? reply.json : Json::parse(reply.raw);
    if (!answer.is_object()) return;
    const auto timestamp = read_as<Millis>(answer["timestamp"]);
    // The server sends milliseconds and the clock wants seconds: 5999 becomes 5, as the division
    // drops the rest.
    game.server_clock.synchronise(timestamp ? *timestamp / 1000 : device_time);
  });
}

void play_title_music(Game& game) {
  game.sound.play({.file = "intro.mp3", .channel = Channel::background, .event = [&game] {
                     game.sound.play({.file = "main_menu.mp3", .channel = Channel::main_music});
                     game.sound.setVolume(0.25, Channel::main_music);
                   }});
}

void start_game(Game& game) {
  if (game.OPTIONS.music) play_title_music(game);
  // Only a logout that asks for it sets this flag, so a new launch must not inherit it. It is
  // cleared before the title screen is shown.
  game.OPTIONS.is_auto_login = false;
  if (!game.SCENES.is_showed(Scene::NEED_UPDATE)) game.SCENES.show<svcStart>();
  synck_time(game);
}

void initServer(Game& game) {
  // The configured host serves the request and remains the address if the list is unusable.
  game.ip_addr = game.settings.server_list_host;
  game.api.cgi_perform(game.cgi.server, [&game](const Reply& reply) {
    const auto servers = reply.get<std::vector<std::string>>("servers");
    // One entry that is not a plain host rejects the whole list. A failed or empty reply also
    // falls back, so the game starts in every case.
    if (servers && !servers->empty() && std::ranges::all_of(*servers, is_plain_host)) {
      game.TMP_SERVER_LIST = *servers;
      game.ip_addr = servers->front();
    }
    game.OPTIONS.server_ip = game.ip_addr;
    start_game(game);
  });
}

}  // namespace

void start_up(Game& game) {
  // Attached before any screen is shown here, so that the first change is heard too. While all
  // screens are being closed the tutorial is left alone.
  game.SCENES.on_change.listen(game.SCENES.lifetime(), [&game] {
    if (!game.SCENES.closing_all()) game.mapTUTORIAL.check_events();
  });
  if (const auto notification = game.engine.device.notifications().launched_by()) {
    game.PUSH_NOTIFICATION.listener(*notification);
  }
  if (game.settings.debug_log) game.debug_log.new_();
  initServer(game);
}

}  // namespace brisolt
