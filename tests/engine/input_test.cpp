/*
 * Tests which nodes a finger reaches and in what order they hear of it. A touch runs from front to
 * back until a listener consumes it, and what nobody consumes arrives at the stage. Focus
 * overrides the position, for one finger or for all. Taps are a separate event with listeners of
 * their own. Many tests write the events into `log` and compare the whole text, so the order of
 * nodes added to the scene matters: later ones lie in front.
 */
#include <gmock/gmock.h>

#include "engine/engine_fixture.h"

namespace brisolt {
namespace {

using testing::ElementsAre;

constexpr Point here{100, 100};
constexpr Point there{600, 100};

class Touches : public EngineTest {
 protected:
  /// Logs a node's events as its name and the phase's initial, or '!' for a finger that was taken over.
  void listen(const Handle<>& node, char name, bool consumes) {
    node->on_touch([this, name, consumes](const Touch& touch) {
      // The letters are picked by the number of the phase, so they depend on the order of
      // `TouchPhase`.
      log += {name, touch.taken_over ? '!' : "bmec"[static_cast<int>(touch.phase)], ' '};
      return consumes;
    });
  }
  static Handle<Rect> square(const Handle<Group>& parent, Point at) {
    return parent->add_rect({100, 100}, {}, {.x = at.x, .y = at.y});
  }
  bool reaches(const Handle<>& node, Point at) {
    const auto receivers = engine.input.receivers_at(at);
    return std::ranges::find(receivers, node) != receivers.end();
  }

  std::string log;
};

TEST_F(Touches, GoFrontToBackWithEachGroupAfterItsChildrenUntilConsumed) {
  listen(square(root, here), 'z', true);
  listen(square(root, here), 'd', true);
  const auto group = root->add_group();
  listen(group, 'g', false);
  listen(square(group, here), 'b', false);
  listen(square(group, here), 'a', false);
  // These two have no listener. They give the group an area to be hit, and the second is what
  // makes it reachable at `there`.
  square(group, here);
  square(group, there);
  Scope scope(engine.scheduler);
  engine.input.on_touch.listen(scope.lifetime(), [&](const Touch&) { log += "stage"; });

  press(here);
  // The squares a and b let the touch pass, then their group hears it, and d consumes it. So
  // neither z nor the stage is told.
  EXPECT_EQ(log, "ab bb gb db ");
  log.clear();
  move(there);
  // At `there` nothing but the group listens and it does not consume, so the stage hears the move.
  EXPECT_EQ(log, "gm stage");
}

TEST_F(Touches, ReachOnlyWhatShowsOrIsMarked) {
  struct Case {
    Placement group;
    Placement node;
    bool marked;
    bool reached;
  };
  // The marked cases show that a node may itself be hidden, or lie in a group with alpha 0, but
  // not in a group that is invisible.
  const Case cases[] = {
      {{}, {.alpha = 0.005}, false, true},    {{}, {.alpha = 0}, false, false},     {{.alpha = 0}, {}, false, false},
      {{}, {.visible = false}, false, false}, {{}, {.visible = false}, true, true}, {{.alpha = 0}, {}, true, true},
      {{.visible = false}, {}, true, false},  {{.scale = 0}, {}, false, false},     {{.scale = 0.5}, {}, false, false},
      {{.scale = {-1, 1}}, {}, false, true},  {{}, {.rotation = 45}, false, false},
  };
  for (const Case& each : cases) {
    root->clear();
    const auto node = root->add_group(each.group)->add_rect({100, 100}, {}, each.node);
    node->set_hit_testable(each.marked);
    listen(node, 'a', true);
    // The square reaches 50 from its centre, so (45, 45) is near its corner. Scaled to half it
    // ends at 25, and turned by 45 degrees its edge cuts the corner off; mirrored it still covers
    // the point.
    EXPECT_EQ(reaches(node, {45, 45}), each.reached) << "case " << &each - cases;
  }
}

TEST_F(Touches, FocusHoldsOneFingerUntilItLifts) {
  const auto holder = square(root, here);
  listen(holder, 'a', true);
  listen(square(root, there), 'b', true);
  press(here);
  holder->take_focus(0);
  move(there);
  engine.input.touch(TouchPhase::began, 1, there);
  lift(there);
  press(there);
  // Finger 0 stays with the holder even over b, while finger 1 reaches b as usual. After the lift
  // the focus is gone, so the next press goes to b.
  EXPECT_EQ(log, "ab am bb ae bb ");
}

TEST_F(Touches, FocusOfAllFingersLastsUntilReleasedAndTheHolderIsTold) {
  const auto holder = square(root, here);
  listen(holder, 'a', true);
  listen(square(root, there), 'b', true);
  holder->take_focus();
  tap(there);
  press(there);
  engine.input.release_focus();
  lift(there);
  // Without a finger given, the focus outlasts the lift of the tap. Its release tells the holder
  // with `a!`, and the lift that follows goes to b.
  EXPECT_EQ(log, "ab ae ab a! be ");
}

TEST_F(Touches, AListenerMayRemoveItselfAndThoseStillToCome) {
  listen(square(root, here), 'z', true);
  const auto window = root->add_group();
  listen(square(window, here), 'a', true);
  square(window, here)->on_touch([&](const Touch& touch) {
    // Focus is taken just before the node goes, and a removed node must not keep it: the lift has
    // to reach z as well.
    touch.target->take_focus(touch.finger);
    window->remove();
    return false;
  });
  tap(here);
  // The window goes while its touch is under way, so its other square, a, hears nothing.
  EXPECT_EQ(log, "zb ze ");
}

TEST_F(Touches, TapsTravelApartFromTouchesAndAreCounted) {
  std::vector<int> counts;
  square(root, here)->on_tap([&](const Tap& event) {
    counts.push_back(event.count);
    return true;
  });
  const auto cover = square(root, here);
  listen(cover, 'a', true);

  tap(here);
  run(100);
  tap(here);
  run(1000);
  tap(here);
  drag(here, there);
  lift(here);
  cover->swallow_touches();
  tap(here);
  // The cover consumes touches, but taps pass it. The second comes 100 ms after the first and
  // counts 2, the third comes too late and starts at 1 again. A drag gives no tap even when lifted
  // where it began, and `swallow_touches` stops the last one.
  EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(Touches, ATapDoesNotFallThroughAWindowThatItsTouchCloses) {
  square(root, here)->on_tap([&](const Tap&) {
    log += "tap";
    return true;
  });
  // The window may go at the press or at the lift. In both cases the tap belongs to what was
  // touched, not to the square that is now uncovered.
  for (const TouchPhase closing : {TouchPhase::began, TouchPhase::ended}) {
    const auto window = square(root, here);
    window->swallow_touches();
    window->on_touch([closing](const Touch& touch) {
      if (touch.phase == closing) touch.target->remove();
      return true;
    });
    tap(here);
  }
  EXPECT_EQ(log, "");
}

TEST_F(Touches, ARoomyNodeIsReachedAroundItUpToAFingertipButNotBeforeWhatLiesInFront) {
  engine.stage.set_fingertip(64);
  // A strip 200 wide and 20 high at (100, 100): its area grows to 64 high, and no wider.
  const auto strip = root->add_rect({200, 20}, {}, {.x = 100, .y = 100});
  strip->swallow_touches();
  strip->make_roomy();
  struct Case {
    Point at;
    bool reached;
  };
  // 64 high means 32 to each side of the centre, so 130 is inside and 134 outside. The width
  // already exceeds 64 and stays as it is.
  for (const auto& [at, reached] :
       {Case{{100, 100}, true}, {{100, 130}, true}, {{100, 70}, true}, {{100, 134}, false}, {{201, 100}, false}}) {
    EXPECT_EQ(reaches(strip, at), reached) << at.x << ", " << at.y;
  }
  EXPECT_DOUBLE_EQ(strip->touch_bounds().height(), 64);
  EXPECT_DOUBLE_EQ(strip->touch_bounds().width(), 200);

  const auto plain = root->add_rect({20, 20}, {}, {.x = 600, .y = 100});
  plain->swallow_touches();
  EXPECT_FALSE(reaches(plain, {600, 120}));

  // What lies in front takes the margin's touches, and a roomy group is not reached between its children.
  const auto front = root->add_rect({200, 10}, {}, {.x = 100, .y = 125});
  front->swallow_touches();
  EXPECT_FALSE(reaches(strip, {100, 125}));
  const auto group = root->add_group();
  square(group, {300, 400});
  square(group, {300, 600});
  group->swallow_touches();
  group->make_roomy();
  EXPECT_TRUE(reaches(group, {300, 400}));
  // The children end at 450 and begin again at 550, so 500 lies in the gap between them.
  EXPECT_FALSE(reaches(group, {300, 500}));
}

TEST_F(Touches, ToolsSeeTheListenersThatAreNotHidden) {
  const auto back = square(root, here);
  const auto hidden = square(root, here);
  const auto front = square(root, there);
  for (const auto& node : {back, hidden, front}) node->swallow_touches();
  hidden->set_visible(false);
  square(root, here);
  // Listed from front to back. The last square added has no listener and is left out.
  EXPECT_THAT(engine.input.listening_nodes(), ElementsAre(front, back));
}

}  // namespace
}  // namespace brisolt
