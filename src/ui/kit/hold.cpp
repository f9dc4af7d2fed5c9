#include "ui/kit/hold.h"

#include <memory>

#include "engine/scene/node.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

constexpr Millis repeat_delay = 800;
constexpr Millis repeat_period = 50;

using Step = std::function<bool()>;

void step_and_wait(const Handle<>& node, const Step& step, const std::shared_ptr<Timer>& next, Millis wait) {
  if (step()) *next = node->scope().after(wait, [=] { step_and_wait(node, step, next, repeat_period); });
}

}  // namespace

void on_hold(Game& game, const Handle<>& node, Step step) {
  const auto on_look = [node, step = std::move(step), next = std::make_shared<Timer>()](bool pressed) {
    next->cancel();
    if (pressed) step_and_wait(node, step, next, repeat_delay);
  };
  on_press(game, node, {.pressed_alpha = 0.7, .on_look = on_look});
}

}  // namespace brisolt
