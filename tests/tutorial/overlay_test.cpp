#include "core/game.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "panels/svc_res.h"
#include "support/journey.h"
#include "tutorial/tutorial_core.h"

namespace brisolt {
namespace {

/// One step of a chapter on an empty stage: words, a darkness with a hole, a ring and a pointer.
class Overlay : public Offline {
 protected:
  using Offline::Offline;

  TutorialCore& tutorial() const { return game().coreTUTORIAL; }
  Point target() const { return {game().metrics.FULL_W * 0.3, game().metrics.FULL_H * 0.4}; }
  Point box() const { return tutorial().GUI.bg->screen_bounds().center(); }

  void open_step(std::string text, TutorialBox box = {}) {
    tutorial().check_open_box(box);
    tutorial().write_text(text);
    tutorial().create_capture_zone({.x = target().x, .y = target().y});
    tutorial().create_fire_zone({{.x = target().x, .y = target().y}, {}, [this] { ++acted; }, {}});
    tutorial().create_arrow({{.x = target().x, .y = target().y}});
  }

  static std::string long_text() { return std::string(300, 'a'); }

  int acted = 0;
};

TEST_F(Overlay, TheFirstTapOnTheWordsEndsTheTypingAndTheNextOneActsOnce) {
  open_step(long_text());
  player.wait(800);
  EXPECT_LT(tutorial().GUI.write->text().size(), long_text().size());

  player.tap(box());
  EXPECT_EQ(tutorial().GUI.write->text(), long_text());
  EXPECT_EQ(acted, 0);
  player.tap(box());
  player.tap(box());
  EXPECT_EQ(acted, 1);
}

TEST_F(Overlay, AStepWithANoskipOfEitherValueIsNotPassedByItsWords) {
  for (const bool noskip : {true, false}) {
    open_step("Short", {.noskip = noskip});
    player.wait(1'500);
    player.tap(box());
    player.tap(box());
    EXPECT_EQ(acted, 0) << noskip;
    tutorial().hide();
    player.wait(500);
  }
}

TEST_F(Overlay, TheRingActsAsTheFingerComesDownAndOnlyOnce) {
  open_step("Short");
  player.wait(1'500);
  player.tap(target());
  player.tap(target());
  EXPECT_EQ(acted, 1);
}

TEST_F(Overlay, DraggingOverTheWordsScrollsThemAndIsNoTap) {
  open_step("Short");
  player.wait(1'500);
  player.drag(box(), box() + Point{0, -60});
  player.wait(500);
  EXPECT_EQ(acted, 0);
}

TEST_F(Overlay, HidingTwiceTearsDownOnceAndRunsBothEventsButNothingWhenNoneIsUp) {
  int events = 0;
  tutorial().hide({[&] { ++events; }});
  EXPECT_EQ(events, 0);

  open_step("Short");
  player.wait(1'500);
  tutorial().hide({[&] { ++events; }});
  tutorial().hide({[&] { ++events; }});
  EXPECT_TRUE(tutorial().showed);
  player.wait(500);
  EXPECT_EQ(events, 2);
  EXPECT_FALSE(tutorial().showed);
  EXPECT_FALSE(tutorial().GR);
}

TEST_F(Overlay, AStepOpenedDuringTheFadeShowsOnceTheOldOneIsGone) {
  open_step("First");
  player.wait(1'500);
  tutorial().hide();
  open_step("Second");
  player.wait(2'000);
  ASSERT_TRUE(tutorial().GR);
  EXPECT_EQ(tutorial().GUI.write->text(), "Second");
  player.tap(target());
  EXPECT_EQ(acted, 1);
}

TEST_F(Overlay, TheSkipButtonStandsSolidInTheCornerOfTheWordsWhereverTheyLie) {
  tutorial().skip_tutorial();
  for (const auto side : {TutorialBox::Side::down, TutorialBox::Side::up}) {
    open_step("Short", {.pos = side});
    player.wait(1'500);
    const Bounds words = tutorial().GUI.bg->screen_bounds();
    const Bounds skip = tutorial().GUI_BTN.rect_skip->screen_bounds();
    EXPECT_TRUE(words.contains({skip.left, skip.top}) && words.contains({skip.right, skip.bottom}))
        << (side == TutorialBox::Side::up ? "up" : "down");
    EXPECT_GT(skip.center().x, words.center().x) << "at the end of the lines";
    EXPECT_EQ(tutorial().GUI_BTN.rect_skip->alpha(), 1);
    tutorial().hide();
    player.wait(500);
  }
}

/// A tall phone with a notch and a bar at its bottom edge, where the words' font is largest against the width.
class OverlayOnATallPhone : public Overlay {
 protected:
  OverlayOnATallPhone() : Overlay({.size = {1080, 2340}, .safe_area = {.top = 132, .bottom = 102}}) {}
};

TEST_F(OverlayOnATallPhone, ThreeLinesOfWordsStandAboveTheSkipButtonWhichStaysClearOfTheInset) {
  tutorial().skip_tutorial();
  std::string words;
  for (int sentence = 0; sentence < 4; ++sentence) words += "Tap the plot to build a farm. ";
  open_step(words);
  player.wait(1'500);
  player.tap(box());  // The whole text at once.
  const Bounds text = tutorial().GUI.write->screen_bounds();
  const Bounds skip = tutorial().GUI_BTN.rect_skip->screen_bounds();
  const auto& metrics = game().metrics;
  ASSERT_GE(text.height(), tutorial().GUI.write->style().size * 2.5) << "three lines";
  EXPECT_LE(text.bottom, skip.top);
  EXPECT_LE(skip.bottom, metrics.SAFE_Y + metrics._H);
  EXPECT_EQ(tutorial().GUI.bg->screen_bounds().bottom, metrics.FULL_H) << "the box still reaches the edge";
}

/// A step over a veteran's town, whose top panel is up.
using OverlayInTown = Journey;

TEST_F(OverlayInTown, WordsAtTheTopLeaveTheResourcesInSight) {
  auto& tutorial = game().coreTUTORIAL;
  tutorial.check_open_box({.pos = TutorialBox::Side::up});
  tutorial.write_text("Short");
  player.wait(1'500);
  const auto panel = game().SCENES.get<svcRes>().GUI.rect->screen_bounds();
  EXPECT_GE(tutorial.GUI.bg->screen_bounds().top, panel.bottom - 1);
}

}  // namespace
}  // namespace brisolt
