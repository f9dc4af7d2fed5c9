/*
 * Drives a scroll view with fingers and the wheel and compares the content's position, the
 * reported phases and the touches that reach a row inside it. The fixture's row logs its touches,
 * so the tests can tell whether the view took a finger over or left it alone. The position is 0 at
 * the start and falls as the content moves up, down to the view's height less the content's: 1000
 * - 5000 = -4000. After a lift, run() gives the view time to coast, spring back and come to rest.
 */
#include "engine/widgets/scroll_view.h"

#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/scene/seen.h"
#include "engine/widgets/slider.h"

namespace brisolt {
namespace {

using Phase = ScrollView::Event::Phase;
using testing::ElementsAre;

/// A view over the screen from (0, 0) to (600, 1000), on rows that reach down to 5000.
class Scrolling : public EngineTest {
 protected:
  Scrolling() { make({}); }

  // Replaces the view and its row, and can be called again within a test. The first time, the
  // handle is still empty and remove() does nothing. The logs are not cleared, so a test that
  // builds a second view resets what it compares.
  void make(ScrollView::Options options) {
    view->remove();
    options.size = {600, 1000};
    options.on_scroll = [this](const ScrollView::Event& event) {
      // Moves are left out because their number depends on the frames.
      if (event.phase != Phase::moved) phases.push_back(event.phase);
      if (event.phase == Phase::limit) limit = event.direction;
    };
    view = root->add<ScrollView>(std::move(options), {.anchor = anchor::top_left});
    rows = view->content()->add_rect({600, 5000}, {}, {.anchor = anchor::top_left});
    rows->on_touch([this](const Touch& touch) {
      // The row holds the finger from the press on, so the view has to take it away before it can
      // scroll. The row then sees a touch marked as taken over, logged as '!'.
      if (touch.phase == TouchPhase::began) rows->take_focus(touch.finger);
      // The phase's number picks the letter, so the letters must stand in the order of TouchPhase.
      if (touch.phase != TouchPhase::moved) heard += touch.taken_over ? '!' : "bmec"[static_cast<int>(touch.phase)];
      return true;
    });
  }
  double y() const { return view->content_position().y; }
  // Lifts without a pause after the drag, so the content keeps its speed.
  void fling() {
    drag({300, 900}, {300, 600});
    lift({300, 600});
  }

  Handle<ScrollView> view;
  Handle<Rect> rows;
  std::string heard;
  std::vector<Phase> phases;
  std::optional<ScrollView::Direction> limit;
};

TEST_F(Scrolling, TakesADragFromAPressedRowWithoutAJump) {
  press({300, 500});
  // A way of 10 is too short for a drag, so the row keeps the finger and gets a whole tap.
  move({300, 490});
  lift({300, 490});
  EXPECT_EQ(heard, "be");

  press({300, 500});
  move({300, 400});
  // The way of 100 that made it a drag is not scrolled. Only the next 150, from 400 to 250, move
  // the content.
  EXPECT_EQ(y(), 0);
  move({300, 250});
  // Holding still before the lift lets the speed die, so the content stays at exactly -150.
  run(200);
  lift({300, 250});
  run(1000);
  EXPECT_EQ(heard, "beb!");
  EXPECT_EQ(y(), -150);
  EXPECT_EQ(rows->screen_bounds().top, -150);
  EXPECT_THAT(phases, ElementsAre(Phase::began, Phase::ended, Phase::stopped));
}

TEST_F(Scrolling, LeavesTheFingerToASliderAndWhileLocked) {
  const auto slider = view->content()->add<Slider>({.width = 400, .value = 50}, {.x = 300, .y = 500});
  drag({310, 500}, {410, 100});
  lift({410, 100});
  // The finger moves 100 along a line of 400, which adds 25 to 50. It moves 400 upwards as well,
  // and the view still leaves it to the slider.
  EXPECT_EQ(slider->value(), 75);

  view->set_locked(true);
  fling();
  engine.input.wheel({300, 900}, -1);
  run(500);
  EXPECT_EQ(y(), 0);
  // Only the fling on the locked view reached the row, and it was never taken over.
  EXPECT_EQ(heard, "be");
}

TEST_F(Scrolling, CoastsFurtherWithLessFriction) {
  const auto coasted = [&](double friction) {
    make({.friction = friction});
    fling();
    // Measured from the lift on, so that the dragged part does not count as coasting. A higher
    // friction value means a longer coast.
    const double let_go_at = y();
    run(8000);
    return let_go_at - y();
  };
  const double short_way = coasted(0.9);
  EXPECT_GT(short_way, 100);
  EXPECT_GT(coasted(0.98), 3 * short_way);
}

TEST_F(Scrolling, AFingerOnAFlyingListStopsItAndPressesNothing) {
  fling();
  run(100);
  // Drops what the fling itself logged. What remains empty shows that the row does not even hear
  // the press that stops the list.
  heard.clear();
  const double caught_at = y();
  tap({300, 500});
  run(500);
  EXPECT_EQ(y(), caught_at);
  EXPECT_EQ(heard, "");
}

TEST_F(Scrolling, StretchesBeyondTheStartAndSpringsBack) {
  drag({300, 100}, {300, 900});
  // Beyond its limit the content follows with resistance: a drag of 800 moves it less than 400.
  EXPECT_GT(y(), 100);
  EXPECT_LT(y(), 400);
  lift({300, 900});
  run(1000);
  EXPECT_EQ(y(), 0);
  EXPECT_THAT(phases, ElementsAre(Phase::began, Phase::limit, Phase::ended, Phase::stopped));
  // The direction is the one in which the content moves, and here the finger pulls it down.
  EXPECT_EQ(limit, ScrollView::Direction::down);
}

TEST_F(Scrolling, AThrowEndsAtTheLimitAndOvershootsOnlyWithBounce) {
  for (const bool bounce : {true, false}) {
    make({.bounce = bounce});
    // The first round leaves a value here that would let the second pass without reaching the
    // limit.
    limit.reset();
    view->scroll_to({0, -3500});
    fling();
    double furthest = 0;
    // Samples the position at every frame, because an overshoot is gone again by the time the
    // content rests.
    for (int i = 0; i < 100; ++i, run(frame)) furthest = std::min(furthest, y());
    EXPECT_EQ(furthest < -4000, bounce);
    EXPECT_EQ(y(), -4000);
    EXPECT_EQ(limit, ScrollView::Direction::up);
  }
}

TEST_F(Scrolling, ScrollsOnRequestWithinItsLimitsAndFollowsShrinkingContent) {
  bool arrived = false;
  view->scroll_to_end(200, [&] { arrived = true; });
  run(100);
  EXPECT_FALSE(arrived);
  run(120);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(view->content_position(), (Point{0, -4000}));

  // With rows of 1500 the lowest position is 1000 - 1500 = -500, so the content has to come back
  // from -4000.
  rows->set_height(1500);
  run(500);
  EXPECT_EQ(y(), -500);
}

TEST_F(Scrolling, TheWheelAddsUpAndPassesRowsButNotWhatCoversTheView) {
  rows->swallow_touches();
  engine.input.wheel({300, 500}, -1);
  run(500);
  const double notch = y();
  EXPECT_LT(notch, 0);
  // Two notches without time between them must add up rather than replace one another: with the
  // first, that makes three.
  engine.input.wheel({300, 500}, -1);
  engine.input.wheel({300, 500}, -1);
  // Centred on the origin, this cover reaches to (1000, 1000) and so lies over the wheel's
  // position. The notch after it is lost.
  root->add_rect({2000, 2000}, {})->swallow_touches();
  engine.input.wheel({300, 500}, -1);
  run(500);
  EXPECT_EQ(y(), 3 * notch);
}

TEST_F(Scrolling, RowsOutsideTheViewCannotBeTouched) {
  // The row does extend to this point, but the view ends at 1000.
  tap({300, 1100});
  EXPECT_EQ(heard, "");
}

TEST_F(Scrolling, SurvivesRemovalByTheRowThatLosesTheFinger) {
  rows->on_touch([&](const Touch& touch) {
    rows->take_focus(touch.finger);
    // Removes the view while it is still taking the finger over. It must not go on to report that
    // scrolling began.
    if (touch.taken_over) view->remove();
    return true;
  });
  fling();
  run(100);
  EXPECT_FALSE(view);
  EXPECT_THAT(phases, ElementsAre());
}

}  // namespace
}  // namespace brisolt

namespace brisolt {
namespace {

TEST_F(Scrolling, AControlIsSeenOnlyWhereTheViewShowsIt) {
  const auto row = view->content()->add_rect({100, 100}, {}, {.x = 50, .y = 950, .name = "row"});
  EXPECT_EQ(seen_bounds(row), (Bounds{0, 900, 100, 1000})) << "half of it lies below the view";

  view->scroll_to({0, -500});
  run(100);
  // Its centre at 950 and height of 100 put the row at 900 to 1000, and 500 of scrolling bring it
  // to 400 to 500. At -2000 it would lie at -1100 to -1000.
  EXPECT_EQ(seen_bounds(row), (Bounds{0, 400, 100, 500}));

  view->scroll_to({0, -2000});
  run(100);
  EXPECT_FALSE(seen_bounds(row)) << "scrolled away above the view";
  // Brings the row back into sight first, so that the next empty result can only come from hiding
  // the view.
  view->scroll_to({0, -500});
  run(100);
  view->set_visible(false);
  EXPECT_FALSE(seen_bounds(row));
  row->remove();
  EXPECT_FALSE(seen_bounds(row));
}

}  // namespace
}  // namespace brisolt
