#pragma once

#include "ui/kit/button_meaning.h"
#include "ui/kit/text_button.h"

namespace brisolt {

/// The faces of the button that closes a reward card.
namespace button_look {
inline constexpr ButtonLook gift_rewards{"interface/gift/btn_rewards.png", "interface/gift/btn_rewards_hit.png",
                                         button_ink};
inline constexpr ButtonLook gift{"interface/gift/btn_normal.png", "interface/gift/btn_hit.png", button_ink};
}  // namespace button_look

/// The one button of a reward card, labelled with the word for collecting: it clicks when pressed and runs `on_release`
/// when released.
Handle<Button> add_claim_button(Game& game, const Handle<Group>& card, ButtonLook look, Size size, Action on_release,
                                const Placement& placement);

}  // namespace brisolt
