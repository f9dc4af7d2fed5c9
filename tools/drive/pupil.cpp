/*
 * Writes a player's tutorial progress straight into the server's own record, then restarts the
 * client and signs in again so that it starts from the changed record.
 */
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

namespace {

void pass(Client& player, const std::string& progress) {
  server::Realm& realm = player.driver.server().realm();
  server::Player& me = realm.world.players.at(player.game().CONFIG.user_info.id);
  me.progress.tutorial = progress;
  // Despite the field's name, this is a day number: the realm's clock divided by one day.
  me.progress.week_taken = realm.now() / server::day;
  player.restart();
  player.sign_in();
}

}  // namespace

void pass_the_town_lessons(Client& player) { pass(player, progress::skipped()); }

void pass_the_map_lessons(Client& player) {
  std::string progress = progress::skipped();
  // Each round builds on the last result, so the three chapters add up.
  for (const int chapter : {30, 31, 32}) progress = progress::with_digit(progress, chapter, progress::done);
  pass(player, progress);
}

}  // namespace brisolt::drive
