#pragma once

#include <optional>

namespace brisolt {

class Game;

/// Where a chat panel stands, as asked, each part left out taking the panel's own default.
struct ChatGeometry {
  std::optional<double> width, height, x, y;
};
struct ChatPlaced {
  double width = 0, height = 0, x = 0, y = 0;
};

inline ChatPlaced place_chat(const ChatGeometry& asked, const ChatPlaced& otherwise) {
  return {.width = asked.width.value_or(otherwise.width),
          .height = asked.height.value_or(otherwise.height),
          .x = asked.x.value_or(otherwise.x),
          .y = asked.y.value_or(otherwise.y)};
}

/// The desktop build plays as a moderator whom nobody has banned.
void grant_desktop_chat_role(Game& game);

}  // namespace brisolt
