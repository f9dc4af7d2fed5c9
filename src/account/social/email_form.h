#pragma once

#include <functional>
#include <string>

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// The desktop's stand-in for a social network's own sign-in: a box with an e-mail field in the middle of the screen.
/// It goes when the player ends or submits the field, and hands over what was typed.
Handle<Group> show_email_form(Game& game, std::function<void(const std::string& email)> on_done);

}  // namespace brisolt
