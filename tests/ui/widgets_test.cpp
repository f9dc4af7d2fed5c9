/*
 * Tests the shared widgets on an Offline game: back button, window frames, scroll lists, sliders,
 * the adviser's bubble and flags. Each test builds a widget in a fresh group on the stage, works
 * it with taps and drags, and reads bounds, texts or picture names back from the scene. One test
 * goes further and renders the flags offscreen to compare draw calls and pixels. The variants of
 * the fixture differ only in the settings they pass on.
 */
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "support/journey.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/lazy_rows.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/svc_decor_fr.h"
#include "ui/kit/svc_decor_fr2.h"
#include "ui/kit/svc_dialog.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/svc_slider.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Kit : public Offline {
 protected:
  using Offline::Offline;

  // The group that widgets are put in, directly under the root, so its coordinates are those of
  // the screen.
  Handle<Group> window = game().engine.stage.root()->add_group();
  int acted = 0;
  // Handed to widgets as their event; acted then tells how often it ran, which shows up a double
  // call as well as a missing one.
  Action act = [this] { ++acted; };
};

// An inset of 90 at the top, the figure that the expected bounds below are built on.
class KitUnderANotch : public Kit {
 protected:
  KitUnderANotch() : Kit({.safe_area = {.top = 90}}) {}
};

class KitInPersian : public Kit {
 protected:
  KitInPersian() : Kit({.language = Language::far}) {}
};

// While the lock is held, the tap neither acts nor closes anything. Once the step ends, a single
// tap does both, and the action runs once.
TEST_F(Kit, TheBackButtonClosesItsWindowAndTheNoticeUnlessLocked) {
  game().button.showBack(window, act);
  game().SCENES.show<svcNotice>();
  Scope step(game().engine.scheduler);
  game().button.order_click.hold(step);
  player.tap(game().button.back);
  EXPECT_EQ(acted, 0);
  EXPECT_TRUE(player.is_open(Scene::NOTICE));

  step.end();
  player.tap(game().button.back);
  EXPECT_EQ(acted, 1);
  EXPECT_FALSE(player.is_open(Scene::NOTICE));
}

// With a separator at 190, the picture fills the 100 between the inset and the separator. The
// background starts at 90 as well, and the last child, drawn over the others, covers the strip
// from 0 to 90.
TEST_F(KitUnderANotch, TheFrameAndItsHeaderPictureBeginBelowTheInset) {
  const auto frame =
      game().svcDecorFr.show({.gr = window, .sep = 190, .icon = svcDecorFr::Icon{.img = "interface/slider.png"}});
  EXPECT_NEAR(frame->find("icon")->screen_bounds().top, 90, 1e-6);
  EXPECT_NEAR(frame->find("icon")->screen_bounds().bottom, 190, 1e-6);
  EXPECT_EQ(frame->child(1)->screen_bounds(), (Bounds{0, 90, 1080, 1920}));
  EXPECT_EQ(frame->children().back()->screen_bounds(), (Bounds{0, 0, 1080, 90}));
}

// Builds both frames from the same values in windows of their own and compares them child by
// child. Hiding the plain one must leave its nodes alone: the handle stays valid and the six
// children remain.
TEST_F(KitUnderANotch, ThePlainFrameIsTheFrameOverItsBackgroundWithNarrowSeparatorsAndOutlivesItsHide) {
  // Keeps the order of the children, so a different drawing order fails too.
  const auto bounds_of = [](const Handle<Group>& frame) {
    std::vector<Bounds> all;
    for (const auto& child : frame->children()) all.push_back(child->screen_bounds());
    return all;
  };
  const auto plain_window = game().engine.stage.root()->add_group();
  svcDecorFr2 plain(game());
  const auto frame = plain.show({.gr = plain_window, .title = "Title", .sep = 400, .sep2 = 900});
  const auto full = game().svcDecorFr.show({.gr = window, .title = "Title", .sep = 400, .sep2 = 900});
  EXPECT_EQ(bounds_of(frame), bounds_of(full));
  EXPECT_EQ(frame->children().size(), 6U);  // Title bar, title, background, two separators, the veil over the inset.

  plain.hide();
  EXPECT_TRUE(frame);
  EXPECT_EQ(frame->children().size(), 6U);
}

// The press begins on a row but moves 70 upwards, so it counts as scrolling: the action doesn't
// run and the row gets its full alpha back. The row is 400 high and still lies under the later tap
// at 50, which does act.
TEST_F(Kit, ARowThatIsDraggedScrollsItsListWithoutActingOrStayingDim) {
  // The content is given a height of 2000 so that there is something to scroll.
  const auto list = game().scrollView.create({.gr = window, .sHeight = 2000});
  const auto row = list->content()->add_rect({800, 400}, {}, {.anchor = anchor::top_left});
  on_press(game(), row, act);
  player.drag({400, 300}, {400, 230});
  EXPECT_LT(list->content_position().y, 0);
  EXPECT_EQ(row->alpha(), 1);
  EXPECT_EQ(acted, 0);
  player.tap({400, 50});
  EXPECT_EQ(acted, 1);
}

// A row is built when it comes near the view. At 3000 the view reaches to 3400 and touches rows 30
// to 34; one more on each side makes 29 to 35. At the top the same reckoning gives -1 to 5, cut to
// 0 to 5. The 71 rows of 100 still set the full scroll height of 7100.
TEST_F(Kit, ALongListDrawsOnlyTheRowsInViewAndFollowsTheScrolling) {
  const auto view = game().scrollView.create({.gr = window, .height = 400});
  std::vector<std::size_t> drawn;
  const LazyRows rows(view, 100, 71, [&](const Handle<Group>&, std::size_t index) { drawn.push_back(index); });
  EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(view->scroll_size().height, 7100);

  drawn.clear();
  // Negative, because the content moves up under a view that stays in place.
  view->scroll_to({0, -3000});
  player.wait(50);
  EXPECT_THAT(drawn, ElementsAre(29, 30, 31, 32, 33, 34, 35));
  EXPECT_EQ(view->content()->children().size(), 7U) << "those that left the view are gone";
}

// The range of 19000 over a width of 380 makes 50 for each unit of the way: 100 to the right turns
// 1000 into 6000. Longer drags stop at the ends, and the 200 downwards in each drag changes
// nothing. At the maximum the plate's middle is at 690, which is the slider's centre of 500 plus
// half its width.
TEST_F(Kit, AValueSliderFollowsTheFingerWithinItsRange) {
  const auto slider = game().SLIDER.new_(
      window, {.width = 380, .minimum = 1000, .value = 1000, .total = 20000, .units = ""}, {.x = 500, .y = 900});
  const auto plate = slider->find("plate");
  const auto drag_by = [&](double way) {
    // Starts from where the plate is now, since the drag before has moved it.
    const Point from = plate->screen_bounds().center();
    player.drag(from, from + Point{way, 200});
    return slider->get();
  };
  // The trailing space stays because the units are empty but are still written after the figure.
  EXPECT_THAT(player.texts(), Contains("20000 "));
  EXPECT_EQ(drag_by(100), 6000);
  EXPECT_THAT(player.texts(), Contains("6000 "));
  EXPECT_EQ(drag_by(500), 20000);
  EXPECT_DOUBLE_EQ(plate->screen_bounds().center().x, 690);
  EXPECT_EQ(drag_by(-600), 1000);
}

// Digits, space and units keep their left-to-right order in Persian. Units and total aren't given
// here, so the expected "%" and 100 are the defaults, and setting a value rewrites the text.
TEST_F(KitInPersian, AValueSliderWritesItsFiguresAndUnitsAsInEveryLanguage) {
  const auto slider = game().SLIDER.new_(window, {.value = 35}, {.x = 500, .y = 900});
  EXPECT_THAT(player.texts(), Contains("35 %"));
  EXPECT_THAT(player.texts(), Contains("100 %"));
  slider->set(60);
  EXPECT_THAT(player.texts(), Contains("60 %"));
}

TEST_F(Kit, TheAdvisersBubbleClosesOnATouchAndThenActs) {
  game().dialog.show_msg({.text = "Build a farm", .x = 500, .y = 900, .event = act});
  player.tap_text("Build a farm");
  EXPECT_EQ(acted, 1);
  EXPECT_FALSE(player.shows("Build a farm"));
}

// The code holds two hex digits for each field: canvas, its colour, emblem, its colour and zoom.
// The emblem's number isn't that of its picture: 05 draws emblem10.png.
TEST_F(Kit, AFlagIsDrawnFromItsCodeOrElseAsTheDefault) {
  const auto flag =
      game().flag.create({.gr = window, .hex = "0201050f01", .x = 500, .y = 500, .width = 224, .height = 124.5});
  EXPECT_THAT(player.pictures(),
              ElementsAre("flags/stick_1.png", "flags/flag_2.png", "flags/flag_2_k.png", "flags/emblem10.png"));
  EXPECT_EQ(flag->child(0)->scale(), Scale(1, 0.5));
  EXPECT_EQ(flag->child(3)->scale(), Scale(0.32));

  // The first flag goes before the second is made, so the picture found afterwards can't be its
  // own.
  flag->remove();
  game().flag.create({.gr = window, .hex = "0000000000", .x = 500, .y = 500});
  EXPECT_TRUE(player.shows_picture("flags/emblem7.png"));
}

TEST_F(Kit, ARowOfDifferentFlagsIsOneDrawCallAndLooksAsUnderAMonotoneFilter) {
  constexpr int count = 10;
  constexpr Bounds area{0, 100, 100 * count, 300};
  // One pixel is enough for the renderer's own target, as the pictures compared are captured with
  // a size of their own.
  Renderer renderer(GlContext::offscreen(1, 1), game().engine.stage);
  const auto calls = [&] {
    // A frame asks for the pictures that it lacks, which are decoded on the workers and taken before the next.
    renderer.prepare(game().engine.settings.content);
    game().engine.wait_for_workers();
    renderer.prepare(game().engine.settings.content);
    return renderer.frame().batches.size();
  };
  const auto shot = [&] { return renderer.capture(*window.get(), area, area.size()).value(); };

  std::vector<Handle<Group>> flags;
  for (int i = 0; i < count; ++i) {
    // Neighbouring flags differ in each field while staying within the lists: the emblems run from
    // 1 to 28 and the colours from 15 down to 6.
    const FlagCode code{
        .canvas = 1 + i % 2, .canvas_color = 1 + i, .emblem = 1 + 3 * i, .emblem_color = 15 - i, .zoom = 1 + i % 4};
    flags.push_back(game().flag.create({.gr = window, .hex = code.hex(), .x = 50 + 100.0 * i, .y = 200, .width = 90}));
  }
  // Ten flags in one batch means that their tints don't split the drawing.
  EXPECT_EQ(calls(), 1);
  const Bitmap tinted = shot();

  // As flags were drawn before: white, under a filter that keeps the light of the grey picture.
  for (const auto& flag : flags) {
    // Layers 1 and 3 are the cloth and the emblem, the two that carry a colour.
    for (const int layer : {1, 3}) {
      const Handle<> picture = flag->child(layer);
      // The filter has to take the colour before the next line turns it white.
      picture->set_filter(filter::Monotone{picture->color()});
      picture->set_color(white);
    }
  }
  // More than two batches a flag: the filters break up the single call.
  EXPECT_GT(calls(), 2 * count);
  const Bitmap filtered = shot();

  int differing = 0, most = 0;
  for (int y = 0; y < tinted.height(); ++y) {
    for (int x = 0; x < tinted.width(); ++x) {
      const Pixel a = tinted.at(x, y), b = filtered.at(x, y);
      // The largest difference in red, green or blue; alpha isn't compared.
      const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      differing += difference > 0;
      most = std::max(most, difference);
    }
  }
  // The two ways round differently, by a level at most, in a pixel here and there.
  EXPECT_LE(most, 1);
  // Fewer than one pixel in a thousand, so under 200 of the 200000 captured.
  EXPECT_LT(differing, tinted.width() * tinted.height() / 1000);
  // Two blank captures would match as well. The first cloth has to be strongly red, with no green
  // or blue.
  const Pixel first_cloth = tinted.at(50, 120);
  EXPECT_GT(first_cloth.r, 150);
  EXPECT_EQ(first_cloth.g + first_cloth.b, 0);
}

// The accepted code holds the upper limits: canvas 2, colours 15, emblem 30 and zoom 4. Most of
// the bad ones go one step past a limit, such as 1F for emblem 31. The others are too short or too
// long, or hold a letter that isn't a hex digit.
TEST(FlagCodes, AreReadInEitherCaseAndOnlyWithinTheirLists) {
  EXPECT_EQ(FlagCode{}.hex(), "0108030E04");
  EXPECT_EQ(parse_flag_code("020f1e0F04"), (FlagCode{2, 15, 30, 15, 4}));
  for (const char* bad : {"", "---", "0108030E0", "0108030E040", "0108030E0404", "0008030E04", "0308030E04",
                          "0110030E04", "01081F0E04", "0108031004", "0108030E05", "01080G0E04", "FF08030E04"}) {
    EXPECT_FALSE(parse_flag_code(bad)) << bad;
  }
}

}  // namespace
}  // namespace brisolt
