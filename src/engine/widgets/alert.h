#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/control.h"

namespace brisolt {

/// A card with a message and a column of buttons, on a veil over the whole screen. A choice removes it.
class Alert : public Control {
 public:
  struct Options {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> on_choice;
  };

  Alert() = default;
  Alert(Stage& stage, Options options);

 private:
  bool handle_key(const KeyEvent& event) override;
  void draw_card(const Handle<Group>& card, Size screen);
  void choose(int button);

  Options options_;
  bool key_is_down_ = false;  ///< A key that was pressed before the alert came does not answer it.
};

}  // namespace brisolt
