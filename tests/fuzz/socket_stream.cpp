// Any bytes on the socket of a player who is looking at the map.

#include "core/game.h"
#include "core/lib_scenes.h"
#include "drive/client.h"
#include "drive/driver.h"
#include "panels/svc_down_panel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisolt;
  static drive::Driver driver;
  static drive::Client& player = driver.add_client();

  if (!player.wire.connected()) {
    player.restart();
    player.sign_in();
    player.game().SCENES.hide(Scene::TOWN);
    player.game().SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
  }
  // A frame that the input leaves open must not swallow the next input.
  player.wire.raw(std::string(reinterpret_cast<const char*>(data), size) + R"(!"!"!)");
  driver.skip(150, 50);
  player.game().SCENES.hide(Scene::NOTICE);
  player.sent();
  return 0;
}
