#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/widgets/alert.h"

namespace brisolt {

/// What a phone would draw itself: alerts and the busy indicator. Both lie above the game and block its touches.
class SystemDialogs {
 public:
  explicit SystemDialogs(Stage& stage);
  ~SystemDialogs();

  /// `on_choice` gets the index of the button, counted from 0, after the alert has closed. An alert waits for
  /// those before it.
  void alert(std::string title, std::string message, std::vector<std::string> buttons,
             std::function<void(int button)> on_choice = {});

  /// How the alerts to come look.
  void set_look(Alert::Look look);

  bool busy() const;
  void set_busy(bool busy);

 private:
  Stage& stage_;
  Alert::Look look_;
  std::deque<Action> alerts_;  ///< Each shows one; the first is on the screen.
  Handle<Group> busy_indicator_;
};

}  // namespace brisolt
