#pragma once

#include <functional>

namespace brisolt {

class Game;
struct Reply;
struct Request;

/// Sends what was chosen in a window that is closing, behind the loading overlay. At a logout it is only sent.
void send_on_closing(Game& game, const Request& request, std::function<void(const Reply&)> on_reply);

}  // namespace brisolt
