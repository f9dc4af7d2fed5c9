#include "ui/kit/hold.h"

#include <memory>

#include "engine/scene/node.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

constexpr Millis repeat_delay = 800;

using Step = std::function<bool()>;

void step_and_wait(const Handle<>& node, const Step& step, const std::shared_ptr<Timer>& next, Millis wait,
                   Millis period) {
  if (step()) *next = node->scope().after(wait, [=] { step_and_wait(node, step, next, period, period); });
}

}  // namespace

void on_hold(Game& game, const Handle<>& node, Step step, Millis period) {
  const auto on_look = [node, step = std::move(step), next = std::make_shared<Timer>(), period](bool pressed) {
    next->cancel();
    if (pressed) step_and_wait(node, step, next, repeat_delay, period);
  };
  on_press(game, node, {.pressed_alpha = 0.7, .on_look = on_look});
}

}  // namespace brisolt
