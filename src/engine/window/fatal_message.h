#pragma once

#include <string>

namespace brisolt {

/// For a game that cannot start at all: says why in a window of the system's, and waits until it is closed. False
/// where there is no display to show it on.
bool show_fatal_message(const std::string& title, const std::string& text);

}  // namespace brisolt
