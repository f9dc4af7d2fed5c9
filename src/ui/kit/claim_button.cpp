/*
 * Builds the button of a reward card from a given look, so that every card using it shares one
 * label, font and click sound.
 */
#include "ui/kit/claim_button.h"

#include "core/game.h"
#include "data/texts.h"
#include "ui/kit/look.h"
#include "ui/svc_sound.h"

namespace brisolt {

Handle<Button> add_claim_button(Game& game, const Handle<Group>& card, ButtonLook look, Size size, Action on_release,
                                const Placement& placement) {
  // The label grows with the button: a height of 100 gives a font size of 44. `game` is held by
  // reference and must outlive the button.
  return card->add<Button>({.picture = look.picture,
                            .pressed_picture = look.pressed_picture,
                            .size = size,
                            .label = game.TEXTS("gift_level.btn"),
                            .label_style = {.font = font_title, .size = size.height * 0.44, .color = look.label_color},
                            .on_press = [&game] { game.sound.click(); },
                            .on_release = std::move(on_release)},
                           placement);
}

}  // namespace brisolt
