// Any bytes as the answer to a sign-in, and the game that follows from it.

#include "account/lib_login.h"
#include "core/game.h"
#include "core/lib_exit_game.h"
#include "core/state/config.h"
#include "drive/client.h"
#include "drive/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisolt;
  static drive::Driver driver;
  static drive::Client& player = driver.add_client();
  static const std::string did = [] {
    player.sign_in();
    return player.game().CONFIG.did;
  }();

  if (!player.is_open(Scene::START)) {
    player.game().libEXIT.start({});
    driver.skip(800, 100);
  }
  // With a token that the server knows, the load goes on to draw the town from what the reply has said.
  std::string reply(reinterpret_cast<const char*>(data), size);
  if (const auto at = reply.find("TOKEN"); at != std::string::npos) reply.replace(at, 5, did);
  player.wire.reply("login", reply);
  player.game().libLOGIN.set_login("lord", "secret");
  driver.skip(100, 50);
  if (player.is_open(Scene::LOADER)) driver.skip(3000, 50);
  player.sent();
  return 0;
}
