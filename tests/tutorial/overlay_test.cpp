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

/// A tall phone with a notch and a bar at its bottom edge, where the words' font is largest against the width.
class OverlayOnATallPhone : public Overlay {
 protected:
  OverlayOnATallPhone() : Overlay({.size = {1080, 2340}, .safe_area = {.top = 132, .bottom = 102}}) {}
};

TEST_F(OverlayOnATallPhone, TheWordsBoxStandsOnTheEdgeAtItsOwnHeightAndItsLinesStayClearOfTheInset) {
  std::string words;
  for (int sentence = 0; sentence < 4; ++sentence) words += "Tap the plot to build a farm. ";
  open_step(words);
  player.wait(1'500);
  player.tap(box());  // The whole text at once.
  const Bounds text = tutorial().GUI.write->screen_bounds();
  const Bounds panel = tutorial().GUI.bg->screen_bounds();
  const auto& metrics = game().metrics;
  ASSERT_GE(text.height(), tutorial().GUI.write->style().size * 2.5) << "three lines";
  EXPECT_LE(text.bottom, metrics.SAFE_Y + metrics._H);
  EXPECT_EQ(panel.bottom, metrics.FULL_H);
  EXPECT_NEAR(panel.height(), metrics._H * TutorialCore::box_share, 0.5) << "of the usable height, not the full one";
}

TEST_F(OverlayOnATallPhone, ThePointerStandsATenthOfTheUsableHeightFromItsPoint) {
  const auto& metrics = game().metrics;
  for (const bool down : {false, true}) {
    tutorial().check_open_box();
    tutorial().create_arrow({{.x = target().x, .y = target().y}, {}, 0, down});
    EXPECT_NEAR(tutorial().GUI.arrow->y(), target().y + (down ? 1 : -1) * metrics._H * 0.1, 0.5) << down;
  }
}

/// The skip button on each shape of screen, in each language, over a veteran's town with its top panel.
struct SkipScreen {
  const char* name;
  Language language;
  Size size;
  Settings::Insets insets;
  double label_share;  ///< The label's size, in heights of the strip.
};

void PrintTo(const SkipScreen& screen, std::ostream* out) { *out << screen.name; }

class SkipButton : public Journey, public testing::WithParamInterface<SkipScreen> {
 protected:
  SkipButton()
      : Journey({}, {.language = GetParam().language, .size = GetParam().size, .safe_area = GetParam().insets}) {}
};

TEST_P(SkipButton, SlidesOutFromTheLeftEdgeUnderThePortrait) {
  auto& tutorial = game().coreTUTORIAL;
  const auto& metrics = game().metrics;
  const Handle<Image> frame = game().SCENES.get<svcRes>().GUI.frame;
  tutorial.skip_tutorial();
  ASSERT_TRUE(tutorial.GR_BTN);
  const Handle<Image> strip = tutorial.GUI_BTN.rect_skip;
  const Handle<Text> label = tutorial.GUI_BTN.txt_skip;
  const double width = strip->shown_width();
  const double height = strip->shown_height();
  EXPECT_NEAR(width, frame->shown_width() * 1.1, 0.5);
  EXPECT_NEAR(height, width * 0.45, 0.5);
  EXPECT_NEAR(strip->screen_bounds().center().x, 0, 0.5) << "it comes from the left edge";
  EXPECT_EQ(label->style().size, std::round(height * GetParam().label_share));
  EXPECT_EQ(label->style().align, Align::left) << "in every language";
  EXPECT_NEAR(label->style().width, width, 0.5);

  player.wait(700);
  EXPECT_NEAR(strip->screen_bounds().center().x, width * 0.6, 0.5);
  EXPECT_NEAR(label->screen_bounds().center().x, width * 0.7, 0.5);
  EXPECT_NEAR(strip->alpha(), 0.7, 1e-9) << "the town shows through";
  // Under the portrait, by its height below its middle, on a phone below the top inset too; a tablet's lies nearer.
  const bool tablet = metrics.IS_IPAD;
  const double below =
      frame->y() + frame->shown_height() + height * (tablet ? 0.7 : 0.55) + (tablet ? 0 : metrics.SAFE_Y);
  EXPECT_NEAR(strip->screen_bounds().center().y, below, 0.5);
  EXPECT_GT(strip->screen_bounds().top, frame->screen_bounds().bottom) << "clear of the portrait";

  // On its way out it slides back past the edge.
  tutorial.hide_skip_tutorial();
  player.wait(400);
  EXPECT_LT(strip->screen_bounds().center().x, width * 0.6);
  player.wait(400);
  EXPECT_FALSE(tutorial.GR_BTN);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SkipButton,
    testing::Values(SkipScreen{"english_phone", Language::international, {1080, 1920}, {}, 0.35},
                    SkipScreen{"russian_tall_phone", Language::ru, {1080, 2340}, {.top = 132, .bottom = 102}, 0.33},
                    SkipScreen{"persian_tablet", Language::far, {1536, 2048}, {}, 0.295}),
    [](const auto& info) { return std::string(info.param.name); });

/// A step over a veteran's town on a tall phone, whose top panel is up, with the skip button under its portrait.
class OverlayInTown : public Journey {
 protected:
  OverlayInTown() : Journey({}, {.size = {1080, 2340}, .safe_area = {.top = 132, .bottom = 102}}) {}
};

TEST_F(OverlayInTown, WordsAtTheTopStandJustBelowTheInsetUnderTheSkipButtonUnlessTheStepSaysWhere) {
  auto& tutorial = game().coreTUTORIAL;
  const auto& metrics = game().metrics;
  tutorial.skip_tutorial();
  tutorial.check_open_box({.pos = TutorialBox::Side::up});
  tutorial.write_text("Short");
  player.wait(1'500);
  const Bounds box = tutorial.GUI.bg->screen_bounds();
  EXPECT_NEAR(box.top, metrics.SAFE_Y, 0.5) << "over the top panel, and over the place of the skip button";
  EXPECT_NEAR(tutorial.GUI.skip->screen_bounds().top, box.top, 0.5) << "the place to tap lies on the box";
  const Bounds strip = tutorial.GUI_BTN.rect_skip->screen_bounds();
  ASSERT_LT(strip.top, box.bottom);
  player.tap(strip.center());
  EXPECT_TRUE(player.is_open(Scene::MSG)) << "the skip button stands over the words and takes the tap";
  player.back();

  // A step that keeps what it speaks of in sight begins its box where it says, but below the skip button, which
  // would cover its first line.
  tutorial.hide();
  player.wait(500);
  const double top = metrics.SAFE_Y + metrics._H * 0.05;
  for (const double asked : {top, strip.bottom + 10}) {
    tutorial.check_open_box({.pos = TutorialBox::Side::up, .top = asked});
    tutorial.write_text("Short");
    player.wait(1'500);
    EXPECT_NEAR(tutorial.GUI.bg->screen_bounds().top, std::max(asked, strip.bottom), 0.5);
    tutorial.hide();
    player.wait(500);
  }
}

}  // namespace
}  // namespace brisolt
