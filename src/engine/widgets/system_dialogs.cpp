/*
 * Puts alerts and a busy indicator on the stage's overlay. Alerts form a queue of actions whose
 * front is the one on the screen; closing it removes that entry and runs the next, so the chain
 * depends on each alert calling `closed` once.
 */
#include "engine/widgets/system_dialogs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/veil.h"

namespace brisolt {
namespace {

/// A ring of dots with a fading tail, turning for ever.
void add_spinner(const Handle<Group>& parent, Size screen) {
  constexpr int dots = 10;
  const double radius = std::min(screen.width, screen.height) / 20;
  const auto ring = parent->add_group({.x = screen.width / 2, .y = screen.height / 2});
  for (int dot = 1; dot <= dots; ++dot) {
    // Position and opacity share this number: dot 5 of 10 sits half way round at half strength,
    // and the opaque dot 10 lies next to the faint dot 1, which makes the tail.
    const double share = static_cast<double>(dot) / dots;
    const double angle = 2 * std::numbers::pi * share;
    ring->add_circle(radius / 5, {}, {.x = radius * std::cos(angle), .y = radius * std::sin(angle), .alpha = share});
  }
  ring->tween({.time = 1000, .rotation = 360, .passes = endless});
}

}  // namespace

SystemDialogs::SystemDialogs(Stage& stage) : stage_(stage) {}

SystemDialogs::~SystemDialogs() = default;

void SystemDialogs::alert(std::string title, std::string message, std::vector<std::string> buttons,
                          std::function<void(int button)> on_choice) {
  const auto closed = [this, on_choice = std::move(on_choice)](int button) {
    // The queue moves on before the choice is passed on, so an alert raised by on_choice waits its
    // turn, or shows at once if none is left.
    alerts_.pop_front();
    if (!alerts_.empty()) alerts_.front()();
    call(on_choice, button);
  };
  const Alert::Options options{look_, std::move(title), std::move(message), std::move(buttons), closed};
  alerts_.emplace_back([this, options] { stage_.overlay()->add<Alert>(options, {.name = "alert"}); });
  // Only a lone alert starts itself; the others are started by the one before them.
  if (alerts_.size() == 1) alerts_.front()();
}

void SystemDialogs::set_look(Alert::Look look) { look_ = std::move(look); }

bool SystemDialogs::busy() const { return static_cast<bool>(busy_indicator_); }

void SystemDialogs::set_busy(bool busy) {
  if (!busy) return busy_indicator_->remove();
  if (busy_indicator_) return;
  const Size screen = stage_.engine().settings.content;
  busy_indicator_ = stage_.overlay()->add_group({.name = "busy"});
  busy_indicator_->to_back();  // An alert can still be answered.
  add_veil(*busy_indicator_.get(), screen);
  add_spinner(busy_indicator_, screen);
}

}  // namespace brisolt
