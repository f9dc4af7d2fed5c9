#pragma once

#include <functional>

#include "engine/base/clock.h"
#include "engine/scene/handle.h"

namespace brisolt {

class Game;

/// For a button that counts up or down: it steps once when touched and, held for `delay` ms, again and again until the
/// finger lifts or `step` gives false, every `period` ms. While `enabled` gives false, a touch neither clicks nor
/// steps.
void on_hold(Game& game, const Handle<>& node, std::function<bool()> step, Millis period = 50,
             std::function<bool()> enabled = {}, Millis delay = 800);

}  // namespace brisolt
