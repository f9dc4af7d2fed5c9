#include "drive/pupil.h"

#include "core/game.h"
#include "core/state/config.h"
#include "drive/client.h"
#include "drive/driver.h"
#include "server/durations.h"
#include "server/realm.h"
#include "server/server.h"
#include "tutorial/rules/progress.h"

namespace brisolt::drive {

void pass_the_town_lessons(Client& player) {
  server::Realm& realm = player.driver.server().realm();
  server::Player& me = realm.world.players.at(player.game().CONFIG.user_info.id);
  me.progress.tutorial = progress::skipped();
  me.progress.week_taken = realm.now() / server::day;
  player.restart();
  player.sign_in();
}

}  // namespace brisolt::drive
