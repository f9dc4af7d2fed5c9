/*
 * Builds an engine button from a look, a label and an action. The click sounds on the press in
 * either mode, while the action goes to the press or the release according to `acts_when_pressed`.
 */
#include "ui/kit/text_button.h"

#include "core/game.h"
#include "ui/kit/look.h"
#include "ui/svc_sound.h"

namespace brisolt {

Handle<Button> add_text_button(Game& game, const Handle<Group>& parent, TextButton button, const Placement& placement) {
  const double height = button.size.height;
  // The action goes to one handler and the other gets an empty one, so one push does not run it
  // twice.
  const Action on_press = [&game, action = button.acts_when_pressed ? button.action : Action()] {
    game.sound.click();
    call(action);
  };
  return parent->add<Button>(
      {.picture = button.look.picture,
       .pressed_picture = button.look.pressed_picture,
       .size = button.size,
       .surround = button.look.surround,
       .label = std::move(button.label),
       .label_style = {.font = font_title, .size = height * 0.38, .color = button.look.label_color},
       .label_offset = {0, height * -0.03},
       .on_press = on_press,
       .on_release = button.acts_when_pressed ? Action() : button.action},
      placement);
}

}  // namespace brisolt
