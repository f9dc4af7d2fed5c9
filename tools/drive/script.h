#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace brisolt::drive {

class Client;

/// Plays one command a line; empty lines and those that begin with "#" are passed over. What the commands see goes to
/// `output`. The first that fails throws a `Failure` with its line number.
void run_script(Client& player, std::istream& script, std::ostream& output, std::optional<int> shot_width = {});

/// Plays the lines that it is given, one at a time.
std::function<void(std::string_view line)> make_interpreter(Client& player, std::ostream& output);

}  // namespace brisolt::drive
