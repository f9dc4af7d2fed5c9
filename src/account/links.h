#pragma once

#include <string>

namespace brisolt {

class Game;

/// The address under that name in the setting `links`; empty when there is none.
std::string link_address(const Game& game, const std::string& name);
/// Hands it to the device, if there is one.
void open_link(const Game& game, const std::string& name);
/// Tells the player where to get help; empty when the setting names no such address.
std::string support_line(const Game& game);

}  // namespace brisolt
