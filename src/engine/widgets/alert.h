#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/control.h"
#include "engine/widgets/nine_patch.h"

namespace brisolt {

/// A card with a message and a column of buttons, on a veil over the whole screen. A choice removes it.
class Alert : public Control {
 public:
  /// What the game dresses it in. Without pictures it is a plain paper card with slate keys.
  struct Look {
    NinePatch card;
    NinePatch key;
    NinePatch key_pressed;
    Color ink = rgb(0x23282f);
    Color key_ink = white;
  };

  struct Options {
    Look look;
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
