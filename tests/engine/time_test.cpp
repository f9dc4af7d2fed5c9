/*
 * Runs timers and tweens on the fixture's clock and compares a log of letters, one for each
 * callback, with the expected order. leap() passes its whole time in a single turn, while run()
 * passes it in smaller ones, so leap() shows how late work is caught up. Timers and tweens belong
 * to a scope or a node and end with it. The last test needs no engine and checks the easing curves
 * alone.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/engine_fixture.h"
#include "engine/time/scheduler.h"

namespace brisolt {
namespace {

using testing::ElementsAre;

class Time : public EngineTest {
 protected:
  // Makes a callback that adds its mark to the log, so that both the order and the number of calls
  // can be read from one string.
  Action note(char mark) {
    return [this, mark] { log += mark; };
  }

  Scope scope{engine.scheduler};
  Handle<Rect> node = root->add_rect({10, 10}, {});
  std::string log;
};

TEST_F(Time, ShortTimersCatchUpInDueOrder) {
  scope.every(10, note('a'));
  scope.every(4, note('b'));
  scope.each_frame(note('f'));
  // The timer of 4 is due at 4, 8, 12, 16 and 20, that of 10 at 10 and 20. At 20 both are due and
  // the one started first goes first. The frame callback runs once, after them.
  leap(20);
  EXPECT_EQ(log, "bbabbabf");
}

TEST_F(Time, ACountedTimerNumbersItsTicksAndEndsWithTheLast) {
  std::vector<std::pair<int, bool>> ticks;
  Timer timer;
  // The callback asks the timer that is only assigned here, which works because the first tick
  // comes on a later turn. On the last tick the timer already counts as ended.
  timer = scope.repeat(100, 3, [&](int tick) { ticks.emplace_back(tick, timer.running()); });
  run(1000);
  EXPECT_THAT(ticks, ElementsAre(std::pair(1, true), std::pair(2, true), std::pair(3, false)));
}

TEST_F(Time, ATurnAfterHoursOfSuspensionIsShort) {
  int fast = 0;
  int chained = 0;
  int eager = 0;
  Action rearm = [&] {
    // A timer of 0 set during a turn waits for the next one. Otherwise this chain would never let
    // the turn end.
    ++chained;
    scope.after(0, rearm);
  };
  scope.every(10, [&] { ++fast; });
  scope.after(10, rearm);
  scope.every(0, [&] { ++eager; });

  // Five hours hold 1.8 million ticks of 10 ms. Only a limited number is made up for, and the rest
  // is dropped, as the single tick of the next leap shows.
  leap(5 * 3'600'000);
  EXPECT_EQ(fast, Scheduler::max_missed_ticks);
  leap(10);
  EXPECT_EQ(fast, Scheduler::max_missed_ticks + 1);
  EXPECT_EQ(chained, 2);
  // A repeating timer of 0 runs once in each turn, whatever the time that has passed.
  EXPECT_EQ(eager, 2);
}

TEST_F(Time, ACallbackMayDestroyItsOwnScopeWhichReleasesAllCaptures) {
  auto own = std::make_unique<Scope>(engine.scheduler);
  auto capture = std::make_shared<int>();
  own->every(1, [&, capture] {
    // Destroys the scope while its own timer's callback is running. The next line still uses what
    // the callback captured, so the callback must live until it returns.
    own.reset();
    log += 'x';
  });
  own->after(5, note('a'));
  own->after(3'600'000, [capture] {});
  own->tween(node, {.x = 100, .on_complete = [capture] {}, .on_cancel = note('c')});
  leap(50);
  // One leap covers all due times, yet neither the next ticks nor the timer at 5 ms run. The tween
  // ends without calling its cancel callback.
  EXPECT_EQ(log, "x");
  EXPECT_EQ(node->x(), 0);
  // Only the local pointer is left, so the timer still an hour away has released its capture too.
  EXPECT_EQ(capture.use_count(), 1);
  EXPECT_EQ(engine.scheduler.timer_count() + engine.scheduler.tween_count(), 0u);
}

TEST_F(Time, AnEndedScopeIgnoresNewWorkUntilRestarted) {
  scope.end();
  // Dropped for good and not kept back until the restart.
  scope.after(1, note('a'));
  scope.restart();
  scope.after(1, note('b'));
  run(50);
  EXPECT_EQ(log, "b");
}

TEST_F(Time, ADelayedTweenStartsFromWhereTheNodeIsByThen) {
  node->tween({.time = 100, .x = 100, .alpha = 0});
  // Being relative, the goal depends on the position when the delay is over. By then the first
  // tween has brought the node to 100, so the goal is 150.
  node->tween({.time = 100, .delay = 100, .x = 50, .relative = true, .on_start = note('s'), .on_complete = note('c')});
  leap(25);
  EXPECT_DOUBLE_EQ(node->alpha(), 0.75);
  // At 150 ms the first tween is done and the second halfway: 100 + 25. Both happen in one leap,
  // so the first must finish before the second reads its start.
  leap(125);
  EXPECT_EQ(node->x(), 125);
  leap(1000);
  EXPECT_EQ(node->x(), 150);
  EXPECT_EQ(log, "sc");
}

TEST_F(Time, ASteppedTweenMovesOnlyOnTheBeatsOfTheClockThatAllTweensOfItsRateShare) {
  constexpr Millis beat = 100;
  leap(37);
  node->tween({.time = 1000, .x = 1000, .steps_per_second = 10});
  // The second tween starts 41 ms after the first, so beats counted from each start would not
  // coincide.
  leap(41);
  const auto later = root->add_rect({10, 10}, {});
  later->tween({.time = 1000, .x = 1000, .steps_per_second = 10});
  int moves = 0;
  for (Millis passed = 0; passed < 1100; passed += 10) {
    const double first = node->x(), second = later->x();
    leap(10);
    if (node->x() == first && later->x() == second) continue;
    ++moves;
    // Each ends when its time is up.
    if (node->x() != 1000 && later->x() != 1000) {
      // Turns come every 10 ms, so the first turn after a beat is less than 10 ms late.
      EXPECT_LT(clock.steady() % beat, 10) << "at " << clock.steady();
    }
    // A tenth of a second is worth 100 of the way, and no step may make up for more than that.
    EXPECT_LE(node->x() - first, 100.001);
  }
  EXPECT_EQ(node->x(), 1000);
  EXPECT_EQ(later->x(), 1000);
  // Ten shared beats and two separate ends make 12 moves. With beats of their own the nodes would
  // make about 20.
  EXPECT_LE(moves, 12);
}

TEST_F(Time, AReflectedTweenComesBack) {
  const Tween tween = node->tween({.time = 100, .scale = 3, .passes = 2, .reflect = true});
  // 25 ms into the way back, a quarter of the way from 3 to 1 is done: 2.5.
  leap(125);
  EXPECT_EQ(node->scale(), Scale(2.5));
  leap(500);
  EXPECT_EQ(node->scale(), Scale(1));
  EXPECT_FALSE(tween.running());
}

TEST_F(Time, AnInstantTweenCompletesOnALaterTurn) {
  // The tween is created in the middle of a turn and completes in the next, even with no time to
  // take. Its callback therefore does not run inside the call that creates it.
  scope.after(0, [&] { node->tween({.time = 0, .x = 7, .on_complete = note('c')}); });
  leap(0);
  EXPECT_EQ(log, "");
  leap(0);
  EXPECT_EQ(log, "c");
  EXPECT_EQ(node->x(), 7);
}

TEST_F(Time, TweensArePausedByTagAndCancelledByTagOrNode) {
  node->tween({.time = 100, .x = 100, .tag = "slide", .on_cancel = note('a')});
  node->tween({.time = 10'000, .y = 100, .on_cancel = note('b')});
  leap(20);
  engine.scheduler.pause_tweens("slide");
  leap(1000);
  engine.scheduler.resume_tweens("slide");
  leap(30);
  // 20 ms before the pause and 30 after it make 50; the second spent paused does not count.
  EXPECT_EQ(node->x(), 50);

  engine.scheduler.cancel_tweens("slide");
  EXPECT_EQ(log, "a");
  // Only the tween without the tag is left to cancel, so a second 'a' would mean that the first
  // was cancelled twice.
  node->cancel_tweens();
  leap(1000);
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(node->x(), 50);
}

TEST_F(Time, TweensAndTimersDieSilentlyWithTheirNode) {
  node->scope().after(200, note('t'));
  // The node goes while its tween is starting. Neither callback may follow, and the same holds for
  // the tween of the other scope on this node.
  node->tween({.time = 0, .on_start = [&] { node->remove(); }, .on_complete = note('a'), .on_cancel = note('b')});
  scope.tween(node, {.time = 100, .x = 1, .on_complete = note('c')});
  run(500);
  // Work given to the scope of a removed node is ignored.
  node->scope().after(1, note('d'));
  run(50);
  EXPECT_EQ(log, "");
}

TEST(Easing, EveryCurveRunsUnbrokenFromStartToGoal) {
  constexpr int steps = 10'000;
  // Covers the curves listed before there_and_back. That one is left out because it returns to its
  // start and so does not end at 1.
  for (int index = 0; index < static_cast<int>(Easing::there_and_back); ++index) {
    double before = 0;
    for (int step = 0; step <= steps; ++step) {
      const double share = ease(static_cast<Easing>(index), static_cast<double>(step) / steps);
      // Compares each value with the one before, so a jump shows up, and with 0 at the first step,
      // so the start is checked too.
      ASSERT_NEAR(share, before, 0.02) << "curve " << index << " at step " << step;
      before = share;
    }
    EXPECT_EQ(before, 1);
  }
  EXPECT_DOUBLE_EQ(ease(Easing::out_quad, 0.5), 0.75);
  // 4 * 0.25 cubed is 0.0625.
  EXPECT_DOUBLE_EQ(ease(Easing::in_out_cubic, 0.25), 0.0625);
  EXPECT_DOUBLE_EQ(ease(Easing::there_and_back, 0.5), 1);
}

}  // namespace
}  // namespace brisolt
