#include "drive/recovery.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"
#include "support/journey.h"
#include "ui/boxes/svc_message.h"

namespace brisolt {
namespace {

using Recovery = Journey;

TEST_F(Recovery, SendsAwayABoxThatComesUpOnTheWayBack) {
  bool shown = false;
  Scope later(game().engine.scheduler);
  game().SCENES.on_change.listen(game().SCENES.lifetime(), [&] {
    if (game().SCENES.top() != Scene::WORLD || std::exchange(shown, true)) return;
    later.after(100, [&] {
      game().SCENES.show(&svcMessage::new_show, {.title = "Bind your account", .btn = {{"no", "Later"}}});
    });
  });
  drive::recover(player);
  EXPECT_TRUE(shown);
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

}  // namespace
}  // namespace brisolt
