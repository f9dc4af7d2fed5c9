#pragma once

#include <functional>
#include <string>

#include "core/state/table.h"

namespace brisolt {

class Game;
struct Reply;
struct Request;

/// Ids and counts in turn, as the speed-up requests take them: "101,2,104,1".
std::string as_pairs(const ItemCounts& items);

/// Sends what was chosen in a window that is closing, behind the loading overlay. At a logout it is only sent.
void send_on_closing(Game& game, const Request& request, std::function<void(const Reply&)> on_reply);

}  // namespace brisolt
