#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace brisolt {

class Game;

/// How a push button with a label looks.
struct ButtonLook {
  const char* picture;
  const char* pressed_picture;
  Color label_color = white;
  button_face::Surround surround;
};

/// The looks of a push button by what it does, the same in every window: a confirming button is green, one that
/// closes without doing anything slate, one that destroys or leaves red, and any other blue.
namespace button_look {
inline constexpr ButtonLook title{"interface/new_btn_normal.png", "interface/new_btn_hit.png", rgb(0xfff2c4),
                                  button_face::title_finials};
inline constexpr ButtonLook confirm{"interface/btn_player_info.png", "interface/btn_player_info_dark.png"};
inline constexpr ButtonLook cancel{"interface/btn_cancel.png", "interface/btn_player_info_dark.png"};
inline constexpr ButtonLook destructive{"interface/btn_red.png", "interface/btn_player_info_dark.png"};
inline constexpr ButtonLook neutral{"interface/btn_blue.png", "interface/btn_player_info_dark.png"};
}  // namespace button_look

struct TextButton {
  ButtonLook look;
  std::string label;
  Size size;
  Action action;
  bool acts_when_pressed = false;  ///< Otherwise it acts when released.
};

/// It clicks when pressed.
Handle<Button> add_text_button(Game& game, const Handle<Group>& parent, TextButton button, const Placement& placement);

}  // namespace brisolt
