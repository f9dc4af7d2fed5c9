#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brisolt {

class Stage;

/// What a phone would draw itself: alerts and the busy indicator. Both lie above the game and block its touches.
class SystemDialogs {
 public:
  explicit SystemDialogs(Stage& stage);
  ~SystemDialogs();

  /// `on_choice` gets the index of the button, counted from 0, after the alert has closed.
  void alert(std::string title, std::string message, std::vector<std::string> buttons,
             std::function<void(int button)> on_choice = {});

  bool busy() const;
  void set_busy(bool busy);
};

}  // namespace brisolt
