/*
 * Repeats a step while a finger rests on a node, by starting and stopping a chain of timers from
 * the pressed look that `on_press` reports.
 */
#include "ui/kit/hold.h"

#include <memory>

#include "engine/scene/node.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

using Step = std::function<bool()>;

void step_and_wait(const Handle<>& node, const Step& step, const std::shared_ptr<Timer>& next, Millis wait,
                   Millis period) {
  // Each step books the next one: the first wait is `delay`, all later ones `period`. A false from
  // `step` books nothing, which ends the chain.
  if (step()) *next = node->scope().after(wait, [=] { step_and_wait(node, step, next, period, period); });
}

}  // namespace

void on_hold(Game& game, const Handle<>& node, Step step, Millis period, std::function<bool()> enabled, Millis delay) {
  const auto on_look = [node, step = std::move(step), next = std::make_shared<Timer>(), period, delay](bool pressed) {
    // Runs on press and on release alike. The timer is shared with the chain, so this cancels
    // whichever wait was booked last.
    next->cancel();
    if (pressed) step_and_wait(node, step, next, delay, period);
  };
  on_press(game, node, {.enabled = std::move(enabled), .pressed_alpha = 0.7, .on_look = on_look});
}

}  // namespace brisolt
