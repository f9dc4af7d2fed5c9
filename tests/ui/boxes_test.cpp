/*
 * Drives message boxes, notices and toasts through a simulated player and checks what is left on
 * screen. Boxes and notices open through the scene registry, toasts through MINI_TIPS; the player
 * then taps, drags or waits. The waits are chosen against the timers, so their lengths matter.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/engine.h"
#include "support/journey.h"
#include "ui/boxes/svc_message.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/svc_mini_tips.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Boxes = Offline;

TEST_F(Boxes, ASecondMessageIsDroppedEvenWhenTheFirstOnesButtonAsksForIt) {
  const auto ask_again = [&] { game().SCENES.show<svcMessage>({.text = "second"}); };
  game().SCENES.show<svcMessage>({.text = "first", .btn = {{"yes", "Go", ask_again}}});
  ask_again();
  EXPECT_FALSE(player.shows("second"));
  // This press runs ask_again itself; a request that was kept would leave "second" up once the
  // first box closes.
  player.tap_text("Go");
  EXPECT_THAT(player.screens(), IsEmpty());
}

TEST_F(Boxes, AButtonActsNeitherWhenLockedNorWhenTheFingerStrays) {
  int presses = 0;
  auto& box = game().SCENES.get<svcMessage>();
  game().SCENES.show<svcMessage>({.btn = {{"yes", "Go", [&] { ++presses; }}}});
  const Point button = box.message.text["yes"]->screen_bounds().center();

  player.drag(button, button + Point{0, 200});
  Scope step(game().engine.scheduler);
  // The hold lasts until step.end(), after which the same tap counts.
  box.order_click.hold(step);
  player.tap(button);
  EXPECT_EQ(presses, 0);
  step.end();
  player.tap(button);
  EXPECT_EQ(presses, 1);
}

TEST_F(Boxes, ACostThatCannotBeMetLeavesOnlyTheWayOut) {
  game().CONFIG.res = {{"food", 100}};
  // With 100 food in stock, 100 is just met and keeps the button; 101 is one short and brings the
  // error text instead.
  for (const Amount cost : {100, 101}) {
    game().SCENES.show(&svcMessage::info_build, {.res = {{"food", cost}}, .btn = {{"yes", "Build"}}});
    EXPECT_EQ(player.shows("Build"), cost == 100);
    EXPECT_EQ(player.shows_key("gui.upgrade_error_1.3"), cost == 101);
    player.back();
  }
}

TEST_F(Boxes, ANoticesTimerCannotCloseALaterOne) {
  game().SCENES.show(&svcNotice::error, {.msg = "brief", .time = 2000});
  player.tap_text("brief");
  game().SCENES.show(&svcNotice::warning, {.msg = "lasting"});
  // Outlasts the first notice's 2000, so a timer that survived the tap would close the second one
  // here.
  player.wait(5000);
  EXPECT_THAT(player.screens(), ElementsAre("NOTICE"));
}

TEST_F(Boxes, OnlyATouchOnTheNoticeItselfRunsItsEvent) {
  int events = 0;
  const svcNotice::Params notice{.msg = "done", .event = [&] { ++events; }, .block = true};
  game().SCENES.show(&svcNotice::complete, notice);
  player.tap(Point{10, 10});
  EXPECT_THAT(player.screens(), IsEmpty());
  game().SCENES.show(&svcNotice::complete, notice);
  player.tap_text("done");
  EXPECT_EQ(events, 1);
}

TEST_F(Boxes, ANewerToastKeepsItsOwnTime) {
  game().MINI_TIPS.show("old");
  player.wait(1000);
  game().MINI_TIPS.show("new");
  // "new" is now 1900 old and "old" would be 2900; by 3400 on the same clock "new" must be gone
  // too.
  player.wait(1900);
  EXPECT_THAT(player.texts(), ElementsAre("new"));
  player.wait(500);
  EXPECT_FALSE(game().MINI_TIPS.GR);
}

}  // namespace
}  // namespace brisolt
