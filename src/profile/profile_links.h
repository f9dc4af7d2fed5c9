#pragma once

#include <optional>
#include <string>

#include "core/protocol/reply.h"
#include "core/state/table.h"

namespace brisolt {

class Game;

// The ways out of the card into screens of other areas.

/// The commander's skill trees, above the card.
void open_skills(Game& game);
/// The jewellery forge, which brings the own card back when it closes.
void open_forge(Game& game);

struct LetterTo {
  Id ido = 0;
  int skin = 0;
  std::string nickname;
  std::string alias;  ///< Empty for a player without an alliance.
};
/// The private dialog with a player; `dialog` is the fetched history, absent when the server had none.
void open_private_chat(Game& game, const LetterTo& partner, std::optional<Reply> dialog);

}  // namespace brisolt
