#pragma once

#include <string>

namespace brisolt {

/// What a button does, which sets how it looks in every window: green confirms, a quiet face closes without doing
/// anything, red destroys or leaves the game, and any other button has the neutral face.
enum class ButtonMeaning { confirm, cancel, destructive, neutral };

/// The face of a message box's button.
inline std::string box_button_face(ButtonMeaning meaning) {
  switch (meaning) {
    case ButtonMeaning::confirm: return "interface/msg_btn_green.png";
    case ButtonMeaning::cancel: return "interface/msg_btn_parchment.png";
    case ButtonMeaning::destructive: return "interface/msg_btn_red.png";
    case ButtonMeaning::neutral: return "interface/msg_btn_gold.png";
  }
  return "interface/msg_btn_gold.png";
}

}  // namespace brisolt
