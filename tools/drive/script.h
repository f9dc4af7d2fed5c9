#pragma once

#include <iosfwd>
#include <optional>

namespace brisolt::drive {

class Client;

/// Plays one command a line; empty lines and those that begin with "#" are passed over. What the commands see goes to
/// `output`. The first that fails throws a `Failure` with its line number.
void run_script(Client& player, std::istream& script, std::ostream& output, std::optional<int> shot_width = {});

}  // namespace brisolt::drive
