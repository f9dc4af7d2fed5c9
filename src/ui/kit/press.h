#pragma once

#include <functional>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/scene/handle.h"

namespace brisolt {

class Game;

/// How a picture, or any other node, answers to a finger: it dims and clicks when touched, lets go when the finger
/// strays or a list takes the drag over, and acts when the finger lifts. Every touch on it is consumed.
struct Press {
  Action action;
  std::function<bool()> enabled;       ///< While it gives false, touches do nothing.
  std::string sound = "ui/click.mp3";  ///< Empty for none.
  double pressed_alpha = 0.5;          ///< A share of the node's own alpha; 1 for no dimming.
  std::function<void(bool)> on_look;   ///< For another pressed look: gets true when pressed and false when let go.
  double slop = 0.05;                  ///< How far the finger may stray on either axis, as a share of `_H`.
};

void on_press(Game& game, const Handle<>& node, Press press);
void on_press(Game& game, const Handle<>& node, Action action);

/// Acts as soon as a finger comes down, without a sound. Every touch on the node is consumed.
void on_touch_down(const Handle<>& node, Action action);
/// Acts when a finger lifts over the node, without a sound. Every touch on the node is consumed.
void on_touch_up(const Handle<>& node, Action action);
/// Clicks as a finger comes down and acts when it lifts over the node, while `enabled` gives true or is not given.
/// Every touch on the node is consumed.
void on_touch_up_clicking(Game& game, const Handle<>& node, Action action, std::function<bool()> enabled = {});

}  // namespace brisolt
