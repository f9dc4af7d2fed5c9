#pragma once

#include <string>

#include "engine/base/color.h"

namespace brisolt {

/// What a button does, which sets how it looks in every window: green confirms, a quiet face closes without doing
/// anything, red destroys or leaves the game, and any other button has the neutral face.
enum class ButtonMeaning { confirm, cancel, destructive, neutral };

/// The ink of a label on any button of the game's one family, whatever its face.
inline constexpr Color button_ink = white;

/// The face of a message box's button.
inline std::string box_button_face(ButtonMeaning meaning) {
  switch (meaning) {
    case ButtonMeaning::confirm: return "interface/msg_btn_green.png";
    case ButtonMeaning::cancel: return "interface/msg_btn_slate.png";
    case ButtonMeaning::destructive: return "interface/msg_btn_red.png";
    case ButtonMeaning::neutral: return "interface/msg_btn_blue.png";
  }
  return "interface/msg_btn_blue.png";
}

}  // namespace brisolt
